/*
 * Records input to a file with one line per frame, replays it and checks that scripts read the
 * same state to the bit. Script sets a scripted source from the frame number, Driver consumes
 * input as a game script would, and Snapshot turns the readable state into text that the two runs
 * compare. Within a frame the order is fixed: source first, then BeginFrame, then the reads.
 * Further tests cover the end of a replay, the text form of a single record, and the errors for
 * files that cannot be read or created.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/app/player.h"
#include "platform/core/engine.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/input/input_record.h"
#include "platform/input/replay_input_source.h"
#include "platform/input/scripted_input_source.h"
#include "tests/support/log_capture.h"
#include "tests/support/nested_json.h"

namespace {

using engine::Input;
using engine::InputSystem;
using engine::KeyCode;
using engine::ReplayInputSource;
using engine::ScriptedInputSource;

// Everything scripts can read this frame, to the bit.
std::string Snapshot() {
    std::string out;
    for (const char* axis :
         {"Horizontal", "Vertical", "Jump", "Fire2", "Mouse X", "Mouse Y", "Mouse ScrollWheel"}) {
        // Hexadecimal floats write the exact value, so a drift in the last bit changes the text;
        // rounded decimals could hide it. Each name is read both as an axis and as a button.
        out += fmt::format("{}={:a}/{:a}/{:d}{:d}{:d} ", axis, Input::GetAxis(axis), Input::GetAxisRaw(axis),
                           Input::GetButton(axis), Input::GetButtonDown(axis), Input::GetButtonUp(axis));
    }
    for (const KeyCode key : {KeyCode::I, KeyCode::C, KeyCode::R, KeyCode::Space}) {
        out += fmt::format("{:d}{:d}{:d} ", Input::GetKey(key), Input::GetKeyDown(key), Input::GetKeyUp(key));
    }
    out += fmt::format("m{:d}{:d}{:d}@{:a},{:a} ", Input::GetMouseButton(0), Input::GetMouseButtonDown(0),
                       Input::GetMouseButtonUp(0), Input::mousePosition().x, Input::mousePosition().y);
    for (const auto& t : Input::touches()) {
        out += fmt::format("t{}:{}@{:a},{:a}+{:a},{:a} ", t.fingerId, static_cast<int>(t.phase), t.position.x,
                           t.position.y, t.deltaPosition.x, t.deltaPosition.y);
    }
    const auto a = Input::acceleration();
    out += fmt::format("acc {:a},{:a},{:a}", a.x, a.y, a.z);
    return out;
}

// A small consumer in the shape of the bus's scripts: it integrates the axes and logs its events.
struct Driver {
    // distance and wheelAngle add up over the whole run, so a difference in one early frame still
    // shows in the final state.
    float steer = 0.0f, distance = 0.0f, wheelAngle = 0.0f;
    bool engineOn = false;

    void Frame(float dt) {
        if (Input::GetKeyDown(KeyCode::I)) {
            engineOn = !engineOn;
            engine::Debug::Log(engineOn ? "engine on" : "engine off");
        }
        if (Input::GetKeyUp(KeyCode::R)) engine::Debug::Log("reset");
        // Closes a fraction of the remaining gap: 20 * 0.015 = 0.3 of it for a 15 ms frame. The
        // cap at 1, reached at 0.05 s, keeps a long frame from overshooting the axis value.
        steer += (Input::GetAxis("Horizontal") - steer) * std::min(20.0f * dt, 1.0f);
        // Negative axis values count as 0, so distance never shrinks. A full axis over 0.02 s adds
        // 0.6.
        if (engineOn) distance += std::max(Input::GetAxis("Vertical"), 0.0f) * dt * 30.0f;
        for (const auto& t : Input::touches()) {
            if (t.phase == engine::TouchPhase::Began)
                engine::Debug::Log(fmt::format("finger {} down", t.fingerId));
            if (t.phase == engine::TouchPhase::Moved) wheelAngle += t.deltaPosition.x * 0.5f;
        }
        wheelAngle += Input::acceleration().x * dt;
    }
    std::string State() const {
        // Written in hexadecimal for the same reason as in Snapshot: equal text means equal bits.
        return fmt::format("{:a} {:a} {:a} {:d}", steer, distance, wheelAngle, engineOn);
    }
};

// Frame i of a scripted session: keys, fingers, pointer and tilt changing at uneven times.
void Script(ScriptedInputSource& s, int i) {
    s.SetKey(KeyCode::I, i % 97 < 2);
    // Held for frames 0 to 79, released for 80 to 119, then the same again every 120 frames.
    s.SetKey(KeyCode::UpArrow, (i / 40) % 3 != 2);
    s.SetKey(KeyCode::RightArrow, (i / 13) % 4 == 1);
    s.SetKey(KeyCode::A, (i / 17) % 5 == 3);
    s.SetKey(KeyCode::R, i % 150 == 70);
    s.SetKey(KeyCode::Space, (i / 7) % 9 == 0);
    s.SetMouseButton(1, i % 31 == 4);
    if (i % 60 == 10) s.Touch(i % 4, {100.0f + i * 0.37f, 50.0f});
    if (i % 60 > 10 && i % 60 < 40) s.Touch((i / 60) % 4, {100.0f + i * 0.37f, 50.0f + (i % 5) * 1.1f});
    if (i % 60 == 40) s.Release((i / 60) % 4);
    // Finger 9 is down for frames 25 and 26 and cancelled on 27, which puts a cancelled touch in
    // the recording beside the released ones.
    if (i % 120 == 25) {
        s.Touch(9, {7.0f, 7.0f});
    }
    if (i % 120 == 27) s.Cancel(9);
    s.SetMousePosition({i * 1.3f, 400.0f - i * 0.7f});
    s.SetAcceleration({std::sin(i * 0.05f) * 0.3f, -0.98f, 0.01f * (i % 7)});
    // The step of 23 is odd, so the parity of i alternates: frame 5 scrolls by -2, frame 28 by 1,
    // frame 51 by -2.
    if (i % 23 == 5) s.Scroll({0.0f, i % 2 == 0 ? 1.0f : -2.0f});
}

float DeltaTime(int i) {
    // Steps run from 15 to 19 ms and repeat every five frames, so a replay that used a fixed step
    // instead of the recorded ones would drift.
    return 0.015f + 0.001f * static_cast<float>(i % 5);
}

// What one run leaves behind for comparison: the readable state of each frame, the messages in
// order, and the driver's final totals.
struct RunTrace {
    std::vector<std::string> snapshots;
    std::vector<std::string> log;
    std::string finalState;
};

class InputReplay : public ::testing::Test {
  protected:
    // Removing a directory that does not exist is no error, so tests that never call Path can
    // share this.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    std::string Path(const std::string& name) const {
        // Creates the test's own directory only. A subdirectory inside name is not created, which
        // the test of a failing StartRecording relies on.
        std::filesystem::create_directories(dir_);
        return (dir_ / name).string();
    }

    static std::string ReadFile(const std::string& path) {
        // A file that cannot be opened reads as empty text; no error is raised here.
        std::ifstream file(path);
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // The process id keeps test processes that run at the same time out of each other's files.
    std::filesystem::path dir_ =
        std::filesystem::temp_directory_path() / ("busgame-input-replay-" + std::to_string(::getpid()));
    // Not used by name: it is here so that the static input calls have a booted engine under them.
    engine::Player player_;
};

TEST_F(InputReplay, ARecordedScriptedRunReplaysFrameForFrame) {
    constexpr int kFrames = 600;
    const auto recording = Path("run.jsonl");
    std::string error;

    RunTrace recorded;
    {
        // Each run has its own capture in its own block, which keeps the messages of the recording
        // run out of the replay's log.
        testing_support::LogCapture log;
        auto scripted = std::make_shared<ScriptedInputSource>();
        InputSystem::SetSource(scripted);
        // Started before the first BeginFrame so that all 600 frames reach the file.
        ASSERT_TRUE(InputSystem::StartRecording(recording, error)) << error;
        Driver driver;
        for (int i = 0; i < kFrames; ++i) {
            Script(*scripted, i);
            InputSystem::BeginFrame(DeltaTime(i));
            driver.Frame(DeltaTime(i));
            recorded.snapshots.push_back(Snapshot());
        }
        InputSystem::StopRecording();
        recorded.log = log.Messages();
        recorded.finalState = driver.State();
    }
    ASSERT_GE(recorded.log.size(), 8u) << "the script should exercise the driver's events";

    // Without this, axis values and held keys left over from the last recorded frame would carry
    // into the first replayed one.
    engine::Engine::Reset(std::make_shared<engine::VirtualClock>());  // input as a new run has it
    RunTrace replayed;
    {
        testing_support::LogCapture log;
        auto replay = ReplayInputSource::Load(recording, error);
        ASSERT_TRUE(replay) << error;
        EXPECT_EQ(replay->frameCount(), static_cast<std::size_t>(kFrames));
        InputSystem::SetSource(replay);
        // Records the replay itself, for the file comparison at the end of the test.
        ASSERT_TRUE(InputSystem::StartRecording(Path("again.jsonl"), error)) << error;
        Driver driver;
        // The step belongs to the record that the coming BeginFrame will consume, so it has to be
        // asked for first. An empty optional means that no record is left and ends the loop.
        while (const auto dt = replay->nextDeltaTime()) {
            InputSystem::BeginFrame(*dt);
            driver.Frame(*dt);
            replayed.snapshots.push_back(Snapshot());
        }
        InputSystem::StopRecording();
        replayed.log = log.Messages();
        replayed.finalState = driver.State();
    }

    // Checked first because the loop below indexes both vectors with the same counter. Inside the
    // loop ASSERT stops at the first frame that differs, since later differences would mostly
    // follow from it.
    ASSERT_EQ(replayed.snapshots.size(), recorded.snapshots.size());
    for (std::size_t i = 0; i < recorded.snapshots.size(); ++i) {
        ASSERT_EQ(replayed.snapshots[i], recorded.snapshots[i]) << "frame " << i;
    }
    EXPECT_EQ(replayed.log, recorded.log);
    EXPECT_EQ(replayed.finalState, recorded.finalState);
    EXPECT_EQ(ReadFile(Path("again.jsonl")), ReadFile(recording)) << "recording a replay gives the same file";
}

TEST_F(InputReplay, PastTheEndEverythingIsReleased) {
    std::vector<engine::InputRecord> records(1);
    records[0].deltaTime = 0.02f;
    records[0].input.keys = {KeyCode::W};
    auto replay = std::make_shared<ReplayInputSource>(std::move(records));
    InputSystem::SetSource(replay);
    InputSystem::BeginFrame(0.02f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::W));
    // The replay counts as finished once its last record is used, while W still reads as held. The
    // next poll has no keys, so W gets an ordinary release edge instead of staying down.
    EXPECT_TRUE(replay->finished());
    EXPECT_FALSE(replay->nextDeltaTime().has_value());
    InputSystem::BeginFrame(0.02f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::W));
}

TEST(InputRecord, NumbersReadBackToTheSameBits) {
    engine::InputRecord record;
    record.frame = 3;
    record.deltaTime = 1.0f / 60.0f;
    // The values here and below are ones that a shortened decimal form would change: 16777215 is
    // 2^24 - 1 and needs all 24 bits of a float's precision.
    record.input.mousePosition = {0.1f, 16777215.0f};
    record.input.touches = {{7, {1.0f / 3.0f, 1e-30f}, true}, {8, {-0.0f, 2.5f}, false}};
    // One step above 1, a large negative value, and the largest finite float.
    record.input.acceleration = {std::nextafter(1.0f, 2.0f), -1e30f, 3.4028235e38f};
    record.input.keys = {KeyCode::LeftArrow, KeyCode::Alpha1};
    // A bit mask with one bit per button: 5 is buttons 0 and 2.
    record.input.mouseButtons = 5;
    record.input.scroll = {-0.0f, 1.0f / 7.0f};
    std::string error;
    const auto decoded = engine::DecodeInputRecord(engine::EncodeInputRecord(record), error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->frame, 3);
    EXPECT_EQ(decoded->deltaTime, record.deltaTime);
    EXPECT_TRUE(decoded->input == record.input);
}

struct BadRecording {
    const char* text;
    const char* error;  // expected inside the message, after the path
};

TEST_F(InputReplay, ABadRecordingIsRefusedWithTheLineAndTheFault) {
    const std::string header = engine::InputRecordHeader() + "\n";
    const std::string good =
        R"({"frame":0,"dt":0.02,"keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})"
        "\n";
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ": empty file"},
        {"{\"format\":\"other\"}\n" + good, ":1: not an input recording"},
        {"{\"format\":\"busgame-input\",\"version\":2}\n", ":1: unsupported input recording version 2"},
        {header + "{\"frame\":0,\n", ":2: column 12: malformed JSON"},
        {header + good +
             R"({"frame":2,"dt":0.02,"keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":3: frame 2 where frame 1 was due"},
        {header + R"({"frame":0,"keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: missing \"dt\""},
        {header +
             R"({"frame":0,"dt":0.02,"keys":["Banana"],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: not a keyboard key: \"Banana\""},
        {header +
             R"({"frame":0,"dt":0.02,"keys":["Mouse0"],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: not a keyboard key: \"Mouse0\""},
        {header + R"({"frame":0,"dt":0.02,"keys":[],"buttons":8,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: \"buttons\" out of range: 8"},
        {header + R"({"frame":0,"dt":0.02,"keys":[],"buttons":0,"mouse":[0],"touches":[],"accel":[0,0,0]})",
         ":2: expected an array of 2"},
        {header + R"({"frame":0,"dt":"x","keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: expected a number"},
        {header +
             R"({"frame":0,"dt":0.02,"keys":[],"buttons":0,"mouse":[0,0],"touches":[{"id":1.5,"x":0,"y":0}],"accel":[0,0,0]})",
         ":2: expected an integer"},
        {"{\"format\":1,\"version\":1}\n" + good, ":1: not an input recording"},
        {"{\"format\":\"busgame-input\",\"version\":[1]}\n", ":1: unsupported input recording version"},
        {header + R"({"frame":0,"dt":-0.5,"keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: \"dt\" must be from 0 to 60 seconds"},
        {header + R"({"frame":0,"dt":1e30,"keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0]})",
         ":2: \"dt\" must be from 0 to 60 seconds"},
        {header +
             R"({"frame":0,"dt":0.02,"keys":[],"buttons":0,"mouse":[0,1e39],"touches":[],"accel":[0,0,0]})",
         ":2: expected a number in the range of a float"},
        {header +
             R"({"frame":0,"dt":0.02,"keys":[],"buttons":0,"mouse":[0,0],"touches":[],"accel":[0,0,0],"scroll":[1]})",
         ":2: expected an array of 2"},
        {header + R"({"frame":0,"dt":0.02,"keys":)" + testing_support::NestedArrays(100'000) + "}",
         ":2: column 156: nested deeper than 128 levels"},
    };
    for (const auto& [text, expected] : cases) {
        const auto path = Path("bad.jsonl");
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // Load opens the file. Truncating drops the previous case's text.
        std::ofstream(path, std::ios::trunc) << text;
        std::string error;
        EXPECT_EQ(ReplayInputSource::Load(path, error), nullptr) << text;
        // rfind with position 0 matches only at the start, so this is a prefix test: the message
        // must begin with the path and the expected text, and may go on after it.
        EXPECT_EQ(error.rfind(path + expected, 0), 0u) << "got: " << error;
    }
    std::string error;
    EXPECT_EQ(ReplayInputSource::Load(Path("missing.jsonl"), error), nullptr);
    EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

TEST_F(InputReplay, ARecordingThatCannotBeCreatedIsAnErrorNotACrash) {
    std::string error;
    // Path makes the test's directory but not no-such-dir, so the file has no parent directory and
    // cannot be created.
    EXPECT_FALSE(InputSystem::StartRecording(Path("no-such-dir/run.jsonl"), error));
    EXPECT_FALSE(InputSystem::isRecording());
    EXPECT_NE(error.find("cannot create"), std::string::npos) << error;
    // A frame after the failed start must still run, with no recording to write to.
    InputSystem::BeginFrame(0.02f);
}

}  // namespace
