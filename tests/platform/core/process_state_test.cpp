// Process state and its reset: Engine::Reset makes every enrolled state fresh once the scenes are
// gone, a value lives across frames until then, the old value dies after the new one is in place,
// a failing reset is logged by name while the others go on, and shared state stays whole while
// other threads use it during resets.
#include "platform/core/process_state.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/engine.h"
#include "tests/platform/core/core_fixture.h"

namespace core_test {
namespace {

struct Level {
    int number = 1;
    std::vector<std::string> notes;
};

Level& CurrentLevel() {
    static engine::ProcessState<Level> level("test level");
    return *level;
}

// Writes into the process state while the scene is torn down.
class NotesOnDestroy : public engine::MonoBehaviour {
  protected:
    void OnDestroy() override { CurrentLevel().notes.push_back("destroyed"); }
};

class ProcessStateTest : public CoreTest {};

TEST_F(ProcessStateTest, AValueLivesAcrossFramesAndTheResetMakesItFreshAfterTheScenesAreGone) {
    CurrentLevel().number = 7;
    engine::GameObject::Create("Script").AddComponent<NotesOnDestroy>();
    RunFrames(3);
    EXPECT_EQ(CurrentLevel().number, 7);
    engine::Engine::Reset(clock_);
    EXPECT_EQ(CurrentLevel().number, 1);
    EXPECT_TRUE(CurrentLevel().notes.empty()) << "what the teardown wrote belongs to the old run";
}

// Its destructor reads the state it belongs to.
struct Reader {
    ~Reader() {
        if (seen != nullptr) *seen = Slot().size();
    }
    static std::vector<Reader>& Slot() {
        static engine::ProcessState<std::vector<Reader>> readers("test readers");
        return *readers;
    }
    std::size_t* seen = nullptr;
};

TEST_F(ProcessStateTest, TheOldValueDiesAfterTheFreshOneIsInPlace) {
    std::size_t seen = 99;
    Reader::Slot().resize(3);
    Reader::Slot().back().seen = &seen;
    engine::Engine::Reset(clock_);
    EXPECT_EQ(seen, 0u);
}

class FailingReset final : public engine::EnrolledState {
  public:
    FailingReset() : EnrolledState("stubborn state") {}
    void MakeFresh() override { throw std::runtime_error("cannot forget"); }
};

TEST_F(ProcessStateTest, AFailingResetIsLoggedByNameAndTheOthersGoOn) {
    const FailingReset stubborn;
    CurrentLevel().number = 5;
    engine::Engine::Reset(clock_);
    EXPECT_TRUE(log_.Contains(engine::LogType::Exception, "reset of stubborn state: cannot forget"));
    EXPECT_EQ(CurrentLevel().number, 1);
}

// Other threads count under the lock while the main thread resets: each count lands in a value
// that a reset then replaced or in the one that stands, never in a destroyed one. The resets start
// once every worker has counted, so they always overlap the workers' counting.
TEST_F(ProcessStateTest, SharedStateIsUsedFromOtherThreadsWhileTheMainThreadResets) {
    static engine::SharedProcessState<std::vector<int>> counts("test counts");
    constexpr int kThreads = 4;
    constexpr int kResets = 200;
    std::atomic<int> counting{0};
    std::atomic<bool> stop{false};
    std::atomic<std::size_t> pushed{0};
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t) {
        workers.emplace_back([&] {
            for (int i = 0; !stop; ++i) {
                counts.Lock()->push_back(i);
                ++pushed;
                if (i == 0) ++counting;
            }
        });
    }
    while (counting < kThreads) std::this_thread::yield();
    for (int r = 0; r < kResets; ++r) engine::Engine::Reset(clock_);
    stop = true;
    for (std::thread& worker : workers) worker.join();
    EXPECT_LE(counts.Lock()->size(), pushed.load());
    engine::Engine::Reset(clock_);
    EXPECT_TRUE(counts.Lock()->empty());
}

}  // namespace
}  // namespace core_test
