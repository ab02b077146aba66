#pragma once
// Ways to write a route down (route_driver.h) without listing every point of every bend.
//
// Track lays a route out as a road is driven: from a start point and heading, straights and bends
// of a given radius, with a waypoint every few metres; Stop and Speed mark the last point so far.
//   Route route = Track({0, 0, 0}).Straight(60).Bend(20, 90).Straight(40).Stop(RouteStop::UntilReleased())
//                     .Straight(80).route();
//
// RoundCorners takes a route given by its corners (a road's junctions and turns, as a level's
// layout names them) and puts an arc of `radius` into each corner, the tangent points at most half
// way along the two legs, so that the bus can follow it: the shipped bus turns no tighter than about
// 10 m. A waypoint carrying a stop stays a sharp corner; the points of a rounded corner keep its
// speed.
//
// Headings and bends are in degrees clockwise from +z seen from above (positive bends turn right);
// heights are carried along unchanged.

#include "platform/core/math/vector3.h"
#include "tests/support/route_driver.h"

namespace testing_support {

class Track {
  public:
    explicit Track(engine::Vector3 start, float heading = 0.0f);

    Track& Straight(float length);
    // Turns by `degrees` (positive right) on a circle of `radius`.
    Track& Bend(float radius, float degrees);
    Track& Stop(RouteStop stop);
    Track& Speed(float metresPerSecond);

    const Route& route() const { return route_; }

  private:
    engine::Vector3 Direction() const;
    engine::Vector3 Right() const;

    Route route_;
    engine::Vector3 at_;
    float heading_;
};

Route RoundCorners(const Route& corners, float radius);

}  // namespace testing_support
