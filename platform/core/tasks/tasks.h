#pragma once
// The task facility in one include: Task<T>, the player-loop waits and cancellation.

#include "platform/core/tasks/cancellation.h"
#include "platform/core/tasks/task.h"
#include "platform/core/tasks/waits.h"
