/*
 * Computes the corner points of a solid plug for one pocket of a ring: five angles across the
 * pocket's sector, each taken at two radii and two heights.
 */
#include "platform/lottery/ClosedPocketHull.h"

#include <cmath>

namespace medal {

std::vector<Vec3> ClosedPocketHull(const PocketRingShape& ring, float landY, int pocket, const Vec3& origin) {
    constexpr float kTwoPi = 6.2831855f;
    const float sector = kTwoPi / ring.pockets;
    const float hollow = sector * ring.pocketShare;
    const float floorY = landY - ring.pocketDepth;
    const float top = landY + ring.landRidge;
    const float centre = sector * static_cast<float>(pocket);
    struct Edge { float angle, bottom; };
    // With 10 pockets and a pocketShare of 0.5, a sector is 36 degrees and the floor spans 18,
    // leaving 9 degrees of land on each side.
    const Edge edges[] = {{centre - sector * 0.5f, landY},
                          {centre - hollow * 0.5f, floorY},
                          {centre, floorY},
                          {centre + hollow * 0.5f, floorY},
                          {centre + sector * 0.5f, landY}};
    std::vector<Vec3> points;
    for (const Edge& e : edges) {
        for (const float r : {ring.innerRadius, ring.outerRadius}) {
            for (const float y : {e.bottom, top}) {
                points.push_back(Vec3(r * std::cos(e.angle), y, r * std::sin(e.angle)) - origin);
            }
        }
    }
    return points;
}

}  // namespace medal
