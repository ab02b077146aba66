#include "platform/physics/terrain_shape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::detail {
namespace {

// Slack, in cells, for a crossing found in one cell to count as inside it, so a ray along a cell's
// edge or diagonal cannot slip between neighbouring triangles on rounding.
constexpr btScalar kCellSlack = 1e-4f;
constexpr btScalar kNever = std::numeric_limits<btScalar>::infinity();

}  // namespace

TerrainShape::TerrainShape(int resolution, const float* heights, float maxHeight)
    : btHeightfieldTerrainShape(resolution, resolution, heights, 1.0f, 0.0f, maxHeight, 1, PHY_FLOAT, false),
      resolution_(resolution),
      heights_(heights) {
    setUseDiamondSubdivision(false);
}

std::optional<TerrainShape::Hit> TerrainShape::CrossCell(int x, int z, const btVector3& from,
                                                         const btVector3& along, btScalar maxFraction,
                                                         bool frontOnly) const {
    const btScalar h00 = Height(x, z), h10 = Height(x + 1, z), h01 = Height(x, z + 1),
                   h11 = Height(x + 1, z + 1);
    // The two triangles as planes y = h + du * (X - X0) + dv * (Z - Z0) through a corner of each.
    struct Plane {
        btScalar h, du, dv, x0, z0;
        bool lower;  // the triangle at the cell's (x, z) corner, below the diagonal
    };
    const Plane planes[2] = {{h00, h10 - h00, h01 - h00, btScalar(x), btScalar(z), true},
                             {h11, h11 - h01, h11 - h10, btScalar(x + 1), btScalar(z + 1), false}};
    std::optional<Hit> best;
    for (const Plane& p : planes) {
        auto above = [&](const btVector3& at) {
            return at.y() - (p.h + p.du * (at.x() - p.x0) + p.dv * (at.z() - p.z0));
        };
        const btScalar start = above(from), end = above(from + along);
        const bool down = start > 0 && end < 0;
        if (!down && (frontOnly || !(start < 0 && end > 0))) continue;
        const btScalar t = start / (start - end);
        if (t >= maxFraction || (best && t >= best->fraction)) continue;
        const btScalar u = from.x() + t * along.x() - btScalar(x), v = from.z() + t * along.z() - btScalar(z);
        const bool inCell =
            u >= -kCellSlack && u <= 1 + kCellSlack && v >= -kCellSlack && v <= 1 + kCellSlack;
        const bool inTriangle = p.lower ? u + v <= 1 + kCellSlack : u + v >= 1 - kCellSlack;
        if (!inCell || !inTriangle) continue;
        const btVector3 up(-p.du, 1, -p.dv);
        best = Hit{t, down ? up : -up};
    }
    return best;
}

std::optional<TerrainShape::Hit> TerrainShape::Raycast(const btVector3& from, const btVector3& to,
                                                       btScalar maxFraction, bool frontOnly) const {
    const btVector3& scale = m_localScaling;
    if (!(scale.x() > 0 && scale.y() > 0 && scale.z() > 0) || resolution_ < 2) return std::nullopt;
    // Into sample units: x and z count samples from the field's corner, y is a raw height.
    const btScalar cells = btScalar(resolution_ - 1);
    const btVector3 offset(cells / 2, m_localOrigin.y(), cells / 2);
    const btVector3 a = from / scale + offset;
    const btVector3 along = to / scale + offset - a;

    // The stretch of the ray over the field.
    btScalar enter = 0, exit = maxFraction;
    for (int axis : {0, 2}) {
        if (along[axis] == 0) {
            if (a[axis] < 0 || a[axis] > cells) return std::nullopt;
            continue;
        }
        btScalar near = -a[axis] / along[axis], far = (cells - a[axis]) / along[axis];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        exit = std::min(exit, far);
    }
    if (enter > exit) return std::nullopt;

    // Cell by cell along the ray (a 2D grid walk); the first cell crossed holds the closest hit.
    const int last = resolution_ - 2;
    int cell[2];
    btScalar next[2], delta[2];
    int step[2];
    for (int i = 0; i < 2; ++i) {
        const int axis = 2 * i;
        const btScalar at = a[axis] + enter * along[axis];
        if (!std::isfinite(at)) return std::nullopt;  // a ray from past a float's range
        cell[i] = static_cast<int>(std::clamp(std::floor(at), btScalar(0), btScalar(last)));
        step[i] = along[axis] > 0 ? 1 : -1;
        if (along[axis] == 0) {
            next[i] = delta[i] = kNever;
        } else {
            next[i] = (btScalar(cell[i] + (along[axis] > 0 ? 1 : 0)) - a[axis]) / along[axis];
            delta[i] = btScalar(1) / std::fabs(along[axis]);
        }
    }
    for (;;) {
        if (auto hit = CrossCell(cell[0], cell[1], a, along, maxFraction, frontOnly)) {
            hit->normal = hit->normal / scale;  // a plane's normal scales inversely
            return hit;
        }
        const int i = next[0] < next[1] ? 0 : 1;
        if (next[i] > exit) return std::nullopt;
        cell[i] += step[i];
        if (cell[i] < 0 || cell[i] > last) return std::nullopt;
        next[i] += delta[i];
    }
}

}  // namespace engine::detail
