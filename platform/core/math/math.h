#pragma once
// The engine's maths in one include: scalars, vectors, rotations, matrices, colours, rects and boxes.

#include "platform/core/math/color.h"
#include "platform/core/math/mathf.h"
#include "platform/core/math/matrix4x4.h"
#include "platform/core/math/quaternion.h"
#include "platform/core/math/rect.h"
#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"
#include "platform/core/math/vector4.h"
