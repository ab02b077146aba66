#pragma once
// The engine's log: Debug::Log/LogWarning/LogError/LogException write one line to every sink.
// Safe to call from any thread; sinks are called under one lock, so lines never interleave and a
// sink needs no locking of its own for the writes. Sinks can be added and removed at any time.

#include <exception>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogType { Error, Assert, Warning, Log, Exception };

std::string_view LogTypeName(LogType type);

class LogSink {
  public:
    virtual ~LogSink() = default;
    virtual void Write(LogType type, std::string_view message) = 0;
};

// Writes "[Warning] message" style lines to stderr.
class StderrSink : public LogSink {
  public:
    void Write(LogType type, std::string_view message) override;
};

// Appends every line to a file; the file is flushed after each line so a crash loses nothing.
class FileSink : public LogSink {
  public:
    explicit FileSink(const std::string& path);
    ~FileSink() override;
    void Write(LogType type, std::string_view message) override;
    bool IsOpen() const { return file_ != nullptr; }

  private:
    std::FILE* file_ = nullptr;
};

class Debug {
  public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // `context` names where it was caught (an object path, a routine); it prefixes the line.
    static void LogException(const std::exception& error, std::string_view context = {});
    static void Write(LogType type, std::string_view message);

    static void AddSink(std::shared_ptr<LogSink> sink);
    static void RemoveSink(const std::shared_ptr<LogSink>& sink);
    // Sinks present when the process starts: one StderrSink, unless BUSGAME_QUIET_LOG is set.
    static void ResetSinks(std::vector<std::shared_ptr<LogSink>> sinks);
};

}  // namespace engine
