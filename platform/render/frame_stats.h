#pragma once
// FrameStats: the window's frame times over the last second, for the display that a key toggles:
// the whole frame (start to start), the engine's part of it (the frame loop) and the drawing, each
// as the mean and the longest, with the frames per second they make.

#include <deque>
#include <string>
#include <vector>

namespace engine {

class FrameStats {
  public:
    // One frame's times in seconds.
    void Add(double frame, double update, double draw);
    double meanFrame() const;
    double longestFrame() const;
    double meanUpdate() const;
    double meanDraw() const;
    // The display's lines; `renderer` names the OpenGL renderer.
    std::vector<std::string> Lines(const std::string& renderer) const;

  private:
    struct Sample {
        double frame, update, draw;
    };
    std::deque<Sample> samples_;
    double total_ = 0.0;
};

}  // namespace engine
