#pragma once
// A scripted source installed as the input device for one test, and a way to run frames.

#include <memory>

#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/input/scripted_input_source.h"

namespace input_testing {

class ScriptedInputTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::InputSystem::Reset();
        engine::InputSystem::SetSource(source_);
    }
    void TearDown() override { engine::InputSystem::Reset(); }

    static void Frames(int count, float deltaTime = 0.02f) {
        for (int i = 0; i < count; ++i) engine::InputSystem::BeginFrame(deltaTime);
    }

    engine::ScriptedInputSource& source() { return *source_; }

  private:
    std::shared_ptr<engine::ScriptedInputSource> source_ = std::make_shared<engine::ScriptedInputSource>();
};

}  // namespace input_testing
