#pragma once
// Captures every log line while it lives, so a test can assert on what the engine said.

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/log.h"

namespace testing_support {

struct LogLine {
    engine::LogType type;
    std::string message;
};

class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogLine> Lines() const;
    std::vector<std::string> Messages() const;
    // True when some line of `type` (any type when omitted) contains `text`.
    bool Contains(std::string_view text) const;
    bool Contains(engine::LogType type, std::string_view text) const;
    std::size_t Count(engine::LogType type) const;
    void Clear();

  private:
    class Sink;
    std::shared_ptr<Sink> sink_;
};

}  // namespace testing_support
