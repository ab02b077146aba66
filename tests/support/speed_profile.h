#pragma once
// SpeedProfile: the speed a driver aims for at each point of a track, so that every limit along it
// is kept while slowing at no more than a set deceleration: the limits (a speed per point, from
// whatever bounds it there: the road, the bend, the vehicle) are sampled every metre and lowered,
// from the end backwards, to what braking at `deceleration` from the next sample allows
// (v^2 = v_next^2 + 2 a ds). Speeds in m/s, distances in metres of arc length.

#include <functional>
#include <vector>

namespace testing_support {

class SpeedProfile {
  public:
    SpeedProfile(float length, const std::function<float(float s)>& limit, float deceleration);

    // The planned speed at s (clamped to the track), and its rate per metre there.
    float At(float s) const;
    float SlopeAt(float s) const;

  private:
    std::vector<float> speeds_;  // one a metre, from 0 to the track's end
};

}  // namespace testing_support
