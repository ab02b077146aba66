/*
 * Keeps a sliding window of recent frames and derives the display's figures from it; total_ must
 * change with every push and pop, because meanFrame divides it instead of summing again.
 */
#include "platform/render/frame_stats.h"

#include <algorithm>

#include <fmt/format.h>

namespace engine {

void FrameStats::Add(double frame, double update, double draw) {
    samples_.push_back({frame, update, draw});
    total_ += frame;
    // Drops the oldest frame only while the rest still cover a second: three frames of 0.4 s all
    // stay, and a fourth pushes out the first. A single 3 s frame displaces all earlier ones but
    // stays itself.
    while (samples_.size() > 1 && total_ - samples_.front().frame >= 1.0) {
        total_ -= samples_.front().frame;
        samples_.pop_front();
    }
}

double FrameStats::meanFrame() const {
    return samples_.empty() ? 0.0 : total_ / static_cast<double>(samples_.size());
}

double FrameStats::longestFrame() const {
    double longest = 0.0;
    for (const Sample& sample : samples_) longest = std::max(longest, sample.frame);
    return longest;
}

double FrameStats::meanUpdate() const {
    double sum = 0.0;
    for (const Sample& sample : samples_) sum += sample.update;
    return samples_.empty() ? 0.0 : sum / static_cast<double>(samples_.size());
}

double FrameStats::meanDraw() const {
    double sum = 0.0;
    for (const Sample& sample : samples_) sum += sample.draw;
    return samples_.empty() ? 0.0 : sum / static_cast<double>(samples_.size());
}

std::vector<std::string> FrameStats::Lines(const std::string& renderer) const {
    const double mean = meanFrame();
    return {fmt::format("frame {:.1f} ms ({:.0f} fps), longest {:.1f} ms", mean * 1e3,
                        mean > 0 ? 1.0 / mean : 0.0, longestFrame() * 1e3),
            fmt::format("game {:.1f} ms, drawing {:.1f} ms", meanUpdate() * 1e3, meanDraw() * 1e3), renderer};
}

}  // namespace engine
