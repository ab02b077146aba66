#pragma once
// A scripted source installed as the input device of a booted engine (engine::Player) for one test,
// and a way to run input frames by themselves.

#include <memory>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"

namespace input_testing {

class ScriptedInputTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::InputSystem::SetSource(source_); }

    static void Frames(int count, float deltaTime = 0.02f) {
        for (int i = 0; i < count; ++i) engine::InputSystem::BeginFrame(deltaTime);
    }

    engine::ScriptedInputSource& source() { return *source_; }

  private:
    engine::Player player_;
    std::shared_ptr<engine::ScriptedInputSource> source_ = std::make_shared<engine::ScriptedInputSource>();
};

}  // namespace input_testing
