/*
 * Fans each log line out to a shared list of sinks. The Log variants pick a type and pass through
 * Write, which holds one mutex while it calls the sinks in turn. Adding, removing and replacing
 * sinks take the same mutex, so the list cannot change during a write. The mutex is not recursive:
 * a sink must not log or alter the sinks from inside its own Write.
 */
#include "platform/core/log.h"

#include <cstdio>
#include <cstdlib>

#include <fmt/format.h>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::shared_ptr<LogSink>> sinks;

    LogState() {
        // Just the variable's presence is tested, so even the value 0 leaves the list without a
        // sink at start.
        if (std::getenv("BUSGAME_QUIET_LOG") == nullptr) sinks.push_back(std::make_shared<StderrSink>());
    }
};

LogState& State() {
    // Created at the first log call or sink change, so static initialisers in other files can log
    // too.
    static LogState state;
    return state;
}

}  // namespace

std::string_view LogTypeName(LogType type) {
    switch (type) {
        case LogType::Error:
            return "Error";
        case LogType::Assert:
            return "Assert";
        case LogType::Warning:
            return "Warning";
        case LogType::Log:
            return "Log";
        case LogType::Exception:
            return "Exception";
    }
    // Reached for a value outside the enum, such as a cast integer.
    return "Log";
}

void StderrSink::Write(LogType type, std::string_view message) {
    std::string line = type == LogType::Log ? fmt::format("{}\n", message)
                                            : fmt::format("[{}] {}\n", LogTypeName(type), message);
    std::fwrite(line.data(), 1, line.size(), stderr);
}

// Append mode keeps what the file already holds. If fopen fails, file_ stays null and later writes
// do nothing.
FileSink::FileSink(const std::string& path) : file_(std::fopen(path.c_str(), "a")) {
}

FileSink::~FileSink() {
    if (file_ != nullptr) std::fclose(file_);
}

void FileSink::Write(LogType type, std::string_view message) {
    if (file_ == nullptr) return;
    fmt::print(file_, "[{}] {}\n", LogTypeName(type), message);
    std::fflush(file_);
}

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(const std::exception& error, std::string_view context) {
    if (context.empty()) {
        Write(LogType::Exception, error.what());
    } else {
        Write(LogType::Exception, fmt::format("{}: {}", context, error.what()));
    }
}

void Debug::Write(LogType type, std::string_view message) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    for (auto& sink : state.sinks) sink->Write(type, message);
}

void Debug::AddSink(std::shared_ptr<LogSink> sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks.push_back(std::move(sink));
}

void Debug::RemoveSink(const std::shared_ptr<LogSink>& sink) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    // Compares pointers, so a sink added twice loses both entries and an unknown one changes
    // nothing.
    std::erase(state.sinks, sink);
}

void Debug::ResetSinks(std::vector<std::shared_ptr<LogSink>> sinks) {
    auto& state = State();
    std::lock_guard lock(state.mutex);
    state.sinks = std::move(sinks);
}

}  // namespace engine
