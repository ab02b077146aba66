/*
 * Creates the recording file, writes its header at once and then appends one line per Write, so
 * even a run without frames leaves a header behind.
 */
#include "platform/input/input_recorder.h"

#include <cerrno>
#include <cstring>

namespace engine {

std::unique_ptr<InputRecorder> InputRecorder::Create(const std::string& path, std::string& error) {
    // Truncates an existing file, so a recording never continues an older one.
    std::ofstream file(path, std::ios::out | std::ios::trunc);
    if (!file) {
        error = path + ": cannot create: " + std::strerror(errno);
        return nullptr;
    }
    file << InputRecordHeader() << '\n' << std::flush;
    return std::unique_ptr<InputRecorder>(new InputRecorder(path, std::move(file)));
}

InputRecorder::InputRecorder(std::string path, std::ofstream file)
    : path_(std::move(path)), file_(std::move(file)) {
}

void InputRecorder::Write(float deltaTime, const InputFrame& input) {
    file_ << EncodeInputRecord({frame_, deltaTime, input}) << '\n' << std::flush;
    ++frame_;
}

}  // namespace engine
