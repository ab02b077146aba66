#include "platform/input/replay_input_source.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace engine {

std::shared_ptr<ReplayInputSource> ReplayInputSource::Load(const std::string& path, std::string& error) {
    std::ifstream file(path);
    if (!file) {
        error = path + ": cannot open: " + std::strerror(errno);
        return nullptr;
    }
    std::string line;
    if (!std::getline(file, line)) {
        error = path + ": empty file";
        return nullptr;
    }
    if (auto problem = CheckInputRecordHeader(line); !problem.empty()) {
        error = path + ":1: " + problem;
        return nullptr;
    }
    std::vector<InputRecord> records;
    for (int lineNumber = 2; std::getline(file, line); ++lineNumber) {
        const auto fail = [&](const std::string& what) {
            error = path + ":" + std::to_string(lineNumber) + ": " + what;
            return nullptr;
        };
        if (line.empty()) continue;
        std::string problem;
        auto record = DecodeInputRecord(line, problem);
        if (!record) return fail(problem);
        const int expected = static_cast<int>(records.size());
        if (record->frame != expected) {
            return fail("frame " + std::to_string(record->frame) + " where frame " +
                        std::to_string(expected) + " was due");
        }
        records.push_back(std::move(*record));
    }
    return std::make_shared<ReplayInputSource>(std::move(records));
}

ReplayInputSource::ReplayInputSource(std::vector<InputRecord> records) : records_(std::move(records)) {
}

InputFrame ReplayInputSource::Poll() {
    if (finished()) return {};
    return records_[next_++].input;
}

std::optional<float> ReplayInputSource::nextDeltaTime() const {
    if (finished()) return std::nullopt;
    return records_[next_].deltaTime;
}

ScreenSize ReplayInputSource::nextScreen() const {
    if (finished()) return {};
    return records_[next_].input.screen;
}

}  // namespace engine
