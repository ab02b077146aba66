#pragma once
// Shared by the core tests: an engine booted as the game boots (engine::Player) on a virtual clock,
// a captured log, and a journal that recording scripts write their messages to. The player shuts
// down after each test while the journal still lives, so the scripts' OnDisable/OnDestroy can write
// to it.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/frame_loop.h"
#include "platform/core/mono_behaviour.h"
#include "platform/core/time.h"
#include "tests/support/log_capture.h"

namespace core_test {

using Journal = std::vector<std::string>;

// Writes "<label>.<Message>" for each lifecycle and per-frame message it gets.
class Recorder : public engine::MonoBehaviour {
  public:
    Recorder(Journal& journal, std::string label) : journal_(&journal), label_(std::move(label)) {}

  protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Note(const char* message) { journal_->push_back(label_ + "." + message); }

  private:
    Journal* journal_;
    std::string label_;
};

class CoreTest : public ::testing::Test {
  protected:
    void RunFrames(int count, double seconds = 0.1) { player_.RunFrames(count, seconds); }

    std::shared_ptr<engine::VirtualClock> clock_ = std::make_shared<engine::VirtualClock>();
    testing_support::LogCapture log_;
    Journal journal_;
    engine::Player player_{{.clock = clock_}};  // last: it shuts down before the journal goes
};

}  // namespace core_test
