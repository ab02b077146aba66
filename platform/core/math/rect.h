#pragma once
// Rect: an axis-aligned 2D rectangle from its corner (x, y) and size; Contains includes the min
// edges and excludes the max edges, so tiled rects never share a point. Bounds: an axis-aligned 3D
// box from its center and half-size (extents); Contains and Intersects include the faces.

#include "platform/core/math/vector2.h"
#include "platform/core/math/vector3.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float width_, float height_)
        : x(x_), y(y_), width(width_), height(height_) {}
    constexpr Rect(Vector2 position, Vector2 size) : Rect(position.x, position.y, size.x, size.y) {}
    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    // Edges as stored: with a negative size the "min" edge lies beyond the "max" one
    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }

    // A rect with a negative size contains and overlaps nothing
    constexpr bool Contains(Vector2 p) const {
        return p.x >= xMin() && p.x < xMax() && p.y >= yMin() && p.y < yMax();
    }
    constexpr bool Overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct Bounds {
    Vector3 center;
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center_, Vector3 size) : center(center_), extents(size * 0.5f) {}

    constexpr Vector3 size() const { return extents * 2.0f; }
    constexpr Vector3 min() const { return center - extents; }
    constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    // Grows the box to take in a point or another box.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    // Grows the size by amount along every axis.
    void Expand(float amount) { extents += Vector3::one * (amount * 0.5f); }

    bool Contains(Vector3 point) const;
    bool Intersects(const Bounds& other) const;
};

constexpr bool operator==(const Bounds& a, const Bounds& b) {
    return a.center == b.center && a.extents == b.extents;
}

}  // namespace engine
