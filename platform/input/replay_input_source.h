#pragma once
// Plays a recording back (format in input_record.h). The whole file is read and checked when it is
// loaded, so a bad recording fails before the run starts, not half-way. Each poll gives the next
// recorded frame; past the last one every poll gives an empty frame (all released) and finished()
// turns true. nextDeltaTime() is the recorded delta of the frame the next poll gives, for a headless
// run to advance its virtual clock by, so that the replay sees the same times as the recording did.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_record.h"
#include "platform/input/input_source.h"

namespace engine {

class ReplayInputSource : public InputSource {
  public:
    // The source, or null with `error` naming the file, the line and the fault.
    static std::shared_ptr<ReplayInputSource> Load(const std::string& path, std::string& error);
    explicit ReplayInputSource(std::vector<InputRecord> records);

    InputFrame Poll() override;

    std::optional<float> nextDeltaTime() const;
    // The recorded screen of the frame the next poll gives, for a headless run to set (an unknown
    // size when that frame has none, and after the last frame).
    ScreenSize nextScreen() const;
    bool finished() const { return next_ >= records_.size(); }
    std::size_t frameCount() const { return records_.size(); }

  private:
    std::vector<InputRecord> records_;
    std::size_t next_ = 0;
};

}  // namespace engine
