/*
 * Registers a sink with the engine's log for the capture's lifetime and stores a copy of each
 * message it receives. Queries search a snapshot taken under the sink's mutex, so the lock is not
 * held while they search.
 */
#include "tests/support/log_capture.h"

#include <algorithm>

namespace testing_support {

class LogCapture::Sink : public engine::LogSink {
  public:
    void Write(engine::LogType type, std::string_view message) override {
        std::lock_guard lock(mutex);
        // Copies the text, since the view owns nothing and its buffer may be gone by the time a
        // test reads the line.
        lines.push_back({type, std::string(message)});
    }
    mutable std::mutex mutex;
    std::vector<LogLine> lines;
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) {
    engine::Debug::AddSink(sink_);
}

LogCapture::~LogCapture() {
    engine::Debug::RemoveSink(sink_);
}

std::vector<LogLine> LogCapture::Lines() const {
    std::lock_guard lock(sink_->mutex);
    return sink_->lines;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (auto& line : Lines()) out.push_back(line.message);
    return out;
}

bool LogCapture::Contains(std::string_view text) const {
    // One named copy, because begin() and end() must come from the same vector and each Lines()
    // call returns a new one. An empty `text` matches any captured line.
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(),
                       [&](const LogLine& l) { return l.message.find(text) != std::string::npos; });
}

// Type and text must match on the same line.
bool LogCapture::Contains(engine::LogType type, std::string_view text) const {
    auto lines = Lines();
    return std::any_of(lines.begin(), lines.end(), [&](const LogLine& l) {
        return l.type == type && l.message.find(text) != std::string::npos;
    });
}

std::size_t LogCapture::Count(engine::LogType type) const {
    auto lines = Lines();
    return std::count_if(lines.begin(), lines.end(), [&](const LogLine& l) { return l.type == type; });
}

// The sink stays registered, so later messages are still captured.
void LogCapture::Clear() {
    std::lock_guard lock(sink_->mutex);
    sink_->lines.clear();
}

}  // namespace testing_support
