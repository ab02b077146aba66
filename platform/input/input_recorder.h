#pragma once
// Writes a run's raw input to a file as it happens, one line per frame (format in input_record.h).
// Each line is flushed when written, so a run that crashes keeps every frame before the crash.

#include <fstream>
#include <memory>
#include <string>

#include "platform/input/input_record.h"

namespace engine {

class InputRecorder {
  public:
    // The recorder, or null with `error` set when the file cannot be created.
    static std::unique_ptr<InputRecorder> Create(const std::string& path, std::string& error);

    // Frames are numbered by the recorder, from 0.
    void Write(float deltaTime, const InputFrame& input);
    int framesWritten() const { return frame_; }
    const std::string& path() const { return path_; }

  private:
    InputRecorder(std::string path, std::ofstream file);

    std::string path_;
    std::ofstream file_;
    int frame_ = 0;
};

}  // namespace engine
