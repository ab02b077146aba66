/*
 * Checks the types, wholeness and delivery of log lines through captures that listen while they
 * exist. Each test makes its own capture before logging, so it reads back just the lines it
 * caused.
 */
#include "platform/core/log.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/support/log_capture.h"

using engine::Debug;
using engine::LogType;

TEST(Debug, WritesEachLevelWithItsType) {
    testing_support::LogCapture log;
    Debug::Log("plain");
    Debug::LogWarning("careful");
    Debug::LogError("broken");
    Debug::LogException(std::runtime_error("boom"), "Root/Child");
    auto lines = log.Lines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].type, LogType::Log);
    EXPECT_EQ(lines[1].type, LogType::Warning);
    EXPECT_EQ(lines[2].type, LogType::Error);
    EXPECT_EQ(lines[3].type, LogType::Exception);
    // The context passed as second argument is put before the exception's text.
    EXPECT_EQ(lines[3].message, "Root/Child: boom");
}

TEST(Debug, LinesFromManyThreadsArriveWhole) {
    testing_support::LogCapture log;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([t] {
            for (int i = 0; i < 200; ++i)
                Debug::Log("thread " + std::to_string(t) + " line " + std::to_string(i));
        });
    }
    for (auto& thread : threads) thread.join();
    auto messages = log.Messages();
    // 8 threads with 200 lines each make 1600; a lost or split line would change the count.
    ASSERT_EQ(messages.size(), 1600u);
    for (auto& m : messages) EXPECT_EQ(m.rfind("thread ", 0), 0u) << m;
}

TEST(Debug, RemovedSinkHearsNothingMore) {
    // Held in an optional so that it can be removed while the second capture goes on listening.
    std::optional<testing_support::LogCapture> first{std::in_place};
    testing_support::LogCapture second;
    Debug::Log("both");
    first.reset();
    Debug::Log("second only");
    EXPECT_TRUE(second.Contains("second only"));
    EXPECT_EQ(second.Messages().size(), 2u);
}
