#include "platform/render/MeshFactory.h"

#include <algorithm>
#include <cmath>

namespace medal {

namespace {

constexpr float kTwoPi = 6.2831855f;

// How the side of a surface of revolution reads its texture: `Planar` projects from above like the
// faces (a medal's edge takes the colour of the design's rim), `Wrapped` unrolls it around.
enum class SideUv { Planar, Wrapped };

// Appends vertices and triangles. Triangles are turned to face where their vertex normals point,
// so the builders below can list corners in any order.
class Builder {
public:
    explicit Builder(Mesh& mesh) : mesh_(mesh) {}

    // Returns an index, not a reference, because the vertex array may move as it grows. The normal
    // need not have unit length but must not be zero.
    std::uint32_t Vertex(const Vec3& p, const Vec3& n, const Vec2& uv) {
        mesh_.vertices.push_back({p, glm::normalize(n), uv});
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }

    void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        const auto& v = mesh_.vertices;
        // The cross product points to the side from which a, b, c run counter-clockwise. If that
        // is against the summed vertex normals, swapping two corners turns the triangle over.
        const Vec3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
        const Vec3 wanted = v[a].normal + v[b].normal + v[c].normal;
        if (glm::dot(face, wanted) < 0.0f) std::swap(b, c);
        mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
    }

    // Corners in order around the quad.
    void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
        // Both triangles share the diagonal from a to c, so corners given in a crossing order
        // would fold the quad.
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    void FlatQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec3& normal) {
        // Four new vertices per quad keep its normal apart from its neighbours', which gives hard
        // edges. C++ leaves the order of these calls open, so the numbering may vary, but each
        // index still reaches its own corner.
        Quad(Vertex(a, normal, {0, 0}), Vertex(b, normal, {1, 0}), Vertex(c, normal, {1, 1}),
             Vertex(d, normal, {0, 1}));
    }

    // Axis-aligned box given by its two corners, each face with its own UV square.
    void Box(const Vec3& lo, const Vec3& hi) {
        for (int axis = 0; axis < 3; ++axis) {
            for (int side = 0; side < 2; ++side) {
                Vec3 n(0.0f);
                n[axis] = side ? 1.0f : -1.0f;
                // The other two axes, in cyclic order: for the y faces (axis 1), u is z and w is
                // x.
                const int u = (axis + 1) % 3;
                const int w = (axis + 2) % 3;
                Vec3 corner[4];
                // The corners go round the face as (lo, lo), (hi, lo), (hi, hi), (lo, hi) in u and
                // w, the order Quad needs.
                for (int k = 0; k < 4; ++k) {
                    corner[k][axis] = side ? hi[axis] : lo[axis];
                    corner[k][u] = (k == 1 || k == 2) ? hi[u] : lo[u];
                    corner[k][w] = (k >= 2) ? hi[w] : lo[w];
                }
                FlatQuad(corner[0], corner[1], corner[2], corner[3], n);
            }
        }
    }

    // A band of a surface of revolution about +y between the profile points (r0, y0) and
    // (r1, y1) over the angles [a0, a1]. `profileNormal` is the normal in the (radial, up) plane.
    void Band(float r0, float y0, float r1, float y1, float a0, float a1, int segments,
              Vec2 profileNormal, SideUv uvMode, float uvRadius, bool mirrorU) {
        profileNormal = glm::normalize(profileNormal);
        std::uint32_t prev0 = 0, prev1 = 0;
        // One more column than segments. On a full turn the last column lies on the first but has
        // its own vertices, so a wrapped u can run up to 1 instead of jumping back to 0.
        // `segments` must be at least 1, as it divides the angle.
        for (int i = 0; i <= segments; ++i) {
            const float a = a0 + (a1 - a0) * static_cast<float>(i) / segments;
            const Vec3 radial(std::cos(a), 0.0f, std::sin(a));
            // The same normal at both ends of the profile, so a band is shaded round its turn but
            // straight across its width.
            const Vec3 n = radial * profileNormal.x + Vec3(0, profileNormal.y, 0);
            const Vec3 p0 = radial * r0 + Vec3(0, y0, 0);
            const Vec3 p1 = radial * r1 + Vec3(0, y1, 0);
            const std::uint32_t i0 = Vertex(p0, n, Uv(p0, a, 0.0f, uvMode, uvRadius, mirrorU));
            const std::uint32_t i1 = Vertex(p1, n, Uv(p1, a, 1.0f, uvMode, uvRadius, mirrorU));
            if (i > 0) Quad(prev0, prev1, i1, i0);
            prev0 = i0;
            prev1 = i1;
        }
    }

    // A flat disc at height y facing up (`up`) or down, as a fan.
    void Disc(float radius, float y, int segments, bool up, float uvRadius, bool mirrorU) {
        const Vec3 n(0, up ? 1.0f : -1.0f, 0);
        const Vec3 centre(0, y, 0);
        // The centre gets the disc's own normal, so Triangle can turn the whole fan up or down
        // from the normals alone.
        const std::uint32_t c = Vertex(centre, n, Uv(centre, 0, 0, SideUv::Planar, uvRadius, mirrorU));
        std::uint32_t prev = 0;
        for (int i = 0; i <= segments; ++i) {
            const float a = kTwoPi * static_cast<float>(i) / segments;
            const Vec3 p(radius * std::cos(a), y, radius * std::sin(a));
            const std::uint32_t k = Vertex(p, n, Uv(p, a, 0, SideUv::Planar, uvRadius, mirrorU));
            if (i > 0) Triangle(c, prev, k);
            prev = k;
        }
    }

    // Closed cylinder along +y from y0 to y1.
    void Cylinder(float radius, float y0, float y1, int segments, SideUv sideUv) {
        Disc(radius, y1, segments, true, radius, false);
        // The underside has its u mirrored, so its picture is not reversed when seen from below.
        Disc(radius, y0, segments, false, radius, true);
        Band(radius, y0, radius, y1, 0, kTwoPi, segments, {1, 0}, sideUv, radius, false);
    }

private:
    static Vec2 Uv(const Vec3& p, float angle, float along, SideUv mode, float uvRadius,
                   bool mirrorU) {
        // u counts turns, so a quarter turn is 0.25. The first pocket of a ring starts below angle
        // 0 and gets a slightly negative u there.
        if (mode == SideUv::Wrapped) return {angle / kTwoPi, along};
        // Maps -uvRadius to 0 and +uvRadius to 1: with uvRadius 2, x = 1 gives 0.75, or 0.25 when
        // mirrored.
        float u = p.x / (2.0f * uvRadius) + 0.5f;
        if (mirrorU) u = 1.0f - u;
        return {u, 0.5f + p.z / (2.0f * uvRadius)};
    }

    Mesh& mesh_;
};

// Must come after the last vertex, since the bounds are taken from what the mesh holds at this
// moment.
std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh) {
    mesh->Changed();
    return mesh;
}

// A land between two pockets as a ridge: from the edge of one pocket at height y up to `height`
// above it halfway, and down again to the edge of the next. Its ends lie against the ring's walls,
// which stand higher, so they need no faces of their own.
void AddRidge(Builder& b, float ri, float ro, float y, float height, float a0, float a1) {
    const float mid = (a0 + a1) * 0.5f;
    const auto at = [](float r, float a, float h) { return Vec3(r * std::cos(a), h, r * std::sin(a)); };
    for (const float edge : {a0, a1}) {
        const Vec3 inner = at(ri, edge, y), outer = at(ro, edge, y);
        const Vec3 innerTop = at(ri, mid, y + height), outerTop = at(ro, mid, y + height);
        Vec3 normal = glm::normalize(glm::cross(outer - inner, innerTop - inner));
        if (normal.y < 0.0f) normal = -normal;
        b.FlatQuad(inner, outer, outerTop, innerTop, normal);
    }
}

// Lands and pockets between the two walls, the floor at y = `y`. `closedBelow` adds the outer
// skirts and the underside, left out where the ring sits inside a bowl that hides them.
void AddPocketRing(Builder& b, const PocketRingShape& s, float y, bool closedBelow) {
    const float ri = s.innerRadius, ro = s.outerRadius, wt = s.wallThickness;
    const float bottom = y - s.pocketDepth - wt;
    const float top = y + s.wallHeight;
    const float uvR = ro + wt;
    const int n = s.segmentsPerPocket;
    const float sector = kTwoPi / s.pockets;
    const float hollow = sector * std::clamp(s.pocketShare, 0.05f, 0.95f);
    for (int k = 0; k < s.pockets; ++k) {
        const float p0 = k * sector - hollow * 0.5f;
        const float p1 = p0 + hollow;
        const float landEnd = (k + 1) * sector - hollow * 0.5f;
        if (s.landRidge > 0.0f) {
            AddRidge(b, ri, ro, y, s.landRidge, p1, landEnd);
        } else {
            b.Band(ri, y, ro, y, p1, landEnd, n, {0, 1}, SideUv::Planar, uvR, false);
        }
        const float floorY = y - s.pocketDepth;
        b.Band(ri, floorY, ro, floorY, p0, p1, n, {0, 1}, SideUv::Planar, uvR, false);
        b.Band(ro, floorY, ro, y, p0, p1, n, {-1, 0}, SideUv::Wrapped, uvR, false);
        b.Band(ri, floorY, ri, y, p0, p1, n, {1, 0}, SideUv::Wrapped, uvR, false);
        for (const float a : {p0, p1}) {
            const Vec3 radial(std::cos(a), 0, std::sin(a));
            // The side wall faces into the pocket: forwards at its start, backwards at its end.
            const Vec3 tangent = Vec3(-radial.z, 0, radial.x) * (a == p0 ? 1.0f : -1.0f);
            b.FlatQuad(radial * ri + Vec3(0, floorY, 0), radial * ro + Vec3(0, floorY, 0),
                       radial * ro + Vec3(0, y, 0), radial * ri + Vec3(0, y, 0), tangent);
        }
    }
    const int around = s.pockets * n * 2;
    // Walls: the face towards the floor, the top, and (when closed) the skirt down to the base.
    b.Band(ro, y, ro, top, 0, kTwoPi, around, {-1, 0}, SideUv::Wrapped, uvR, false);
    b.Band(ro, top, ro + wt, top, 0, kTwoPi, around, {0, 1}, SideUv::Planar, uvR, false);
    b.Band(ri, y, ri, top, 0, kTwoPi, around, {1, 0}, SideUv::Wrapped, uvR, false);
    b.Band(ri - wt, top, ri, top, 0, kTwoPi, around, {0, 1}, SideUv::Planar, uvR, false);
    b.Band(ri - wt, bottom, ri - wt, top, 0, kTwoPi, around, {-1, 0}, SideUv::Wrapped, uvR, false);
    if (closedBelow) {
        b.Band(ro + wt, bottom, ro + wt, top, 0, kTwoPi, around, {1, 0}, SideUv::Wrapped, uvR,
               false);
        b.Band(ri - wt, bottom, ro + wt, bottom, 0, kTwoPi, around, {0, -1}, SideUv::Planar, uvR,
               false);
    }
}

}  // namespace

std::shared_ptr<Mesh> MeshFactory::Medal(const MedalShape& s) {
    auto mesh = std::make_shared<Mesh>("Medal");
    Builder b(*mesh);
    const float R = s.radius;
    const float yTop = s.thickness * 0.5f;
    const float yFace = yTop - s.rimHeight;
    const float rFace = R - s.rimWidth;
    const float rRimTop = R - s.rimWidth * 0.5f;
    // The inner slope of the rim: its normal leans towards the axis.
    const Vec2 slope(-s.rimHeight, rRimTop - rFace);
    for (const float side : {1.0f, -1.0f}) {
        const bool up = side > 0;
        b.Disc(rFace, side * yFace, s.segments, up, R, !up);
        b.Band(rFace, side * yFace, rRimTop, side * yTop, 0, kTwoPi, s.segments,
               {slope.x, side * slope.y}, SideUv::Planar, R, !up);
        b.Band(rRimTop, side * yTop, R, side * yTop, 0, kTwoPi, s.segments, {0, side},
               SideUv::Planar, R, !up);
    }
    b.Band(R, -yTop, R, yTop, 0, kTwoPi, s.segments, {1, 0}, SideUv::Planar, R, false);

    auto far = std::make_shared<Mesh>("MedalFar");
    Builder fb(*far);
    fb.Cylinder(R, -yTop, yTop, std::max(6, s.farSegments), SideUv::Planar);
    auto coarsest = std::make_shared<Mesh>("MedalShadow");
    Builder(*coarsest).Cylinder(R, -yTop, yTop, std::max(3, s.shadowSegments), SideUv::Planar);
    far->lowDetail = Finish(coarsest);
    mesh->lowDetail = Finish(far);
    mesh->lowDetailDistance = s.lowDetailDistance;
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Cylinder(float radius, float height, int segments) {
    auto mesh = std::make_shared<Mesh>("Cylinder");
    Builder b(*mesh);
    b.Cylinder(radius, -height * 0.5f, height * 0.5f, segments, SideUv::Wrapped);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Sphere(float radius, int rings, int segments) {
    auto mesh = std::make_shared<Mesh>("Sphere");
    Builder b(*mesh);
    std::vector<std::uint32_t> grid;
    // Rows run from the top pole to the bottom one, and each row repeats its first point at the
    // end so u can reach 1. The pole points are repeated too, one per column, each with its own u.
    for (int r = 0; r <= rings; ++r) {
        const float polar = 3.1415927f * static_cast<float>(r) / rings;
        for (int s = 0; s <= segments; ++s) {
            const float a = kTwoPi * static_cast<float>(s) / segments;
            const Vec3 n(std::sin(polar) * std::cos(a), std::cos(polar), std::sin(polar) * std::sin(a));
            grid.push_back(b.Vertex(n * radius, n,
                                    {static_cast<float>(s) / segments, 1.0f - static_cast<float>(r) / rings}));
        }
    }
    const int row = segments + 1;
    for (int r = 0; r < rings; ++r) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = grid[r * row + s], c = grid[r * row + s + 1];
            const std::uint32_t d = grid[(r + 1) * row + s], e = grid[(r + 1) * row + s + 1];
            // At the poles one corner pair collapses into a point: keep only the real triangle.
            if (r > 0) b.Triangle(a, c, e);
            // Leaving out the collapsed triangles gives 2 * segments * (rings - 1) in all: 224 for
            // 8 rings and 16 segments. A single ring would give none.
            if (r < rings - 1) b.Triangle(a, e, d);
        }
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Box(const Vec3& size) {
    auto mesh = std::make_shared<Mesh>("Box");
    Builder(*mesh).Box(-size * 0.5f, size * 0.5f);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Plane(float width, float depth) {
    auto mesh = std::make_shared<Mesh>("Plane");
    const float x = width * 0.5f, z = depth * 0.5f;
    // One-sided, facing up. Here v grows towards -z, while the planar mapping of discs and bands
    // grows with +z.
    Builder(*mesh).FlatQuad({-x, 0, z}, {x, 0, z}, {x, 0, -z}, {-x, 0, -z}, {0, 1, 0});
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::PocketRing(const PocketRingShape& shape) {
    auto mesh = std::make_shared<Mesh>("PocketRing");
    Builder b(*mesh);
    AddPocketRing(b, shape, 0.0f, true);
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Dish(const PocketRingShape& s, float bowlRadius, float bowlDepth,
                                        float hubHeight) {
    auto mesh = std::make_shared<Mesh>("Dish");
    Builder b(*mesh);
    const float floorY = -bowlDepth;
    const float wallTop = floorY + s.wallHeight;
    const float ringEdge = s.outerRadius + s.wallThickness;
    const float lip = bowlRadius + s.wallThickness;
    const int around = s.pockets * s.segmentsPerPocket * 2;
    AddPocketRing(b, s, floorY, false);
    const float rise = -wallTop;  // from the ring's wall up to the lip
    b.Band(ringEdge, wallTop, bowlRadius, 0.0f, 0, kTwoPi, around, {-rise, bowlRadius - ringEdge},
           SideUv::Planar, lip, false);
    b.Band(bowlRadius, 0.0f, lip, 0.0f, 0, kTwoPi, around, {0, 1}, SideUv::Planar, lip, false);
    const float base = floorY - s.pocketDepth - s.wallThickness;
    b.Band(lip, base, lip, 0.0f, 0, kTwoPi, around, {1, 0}, SideUv::Wrapped, lip, false);
    b.Band(s.innerRadius - s.wallThickness, base, lip, base, 0, kTwoPi, around, {0, -1},
           SideUv::Planar, lip, false);
    const float hubRadius = s.innerRadius - s.wallThickness;
    if (hubHeight > 0.0f) {
        b.Band(hubRadius, wallTop, 0.0f, wallTop + hubHeight, 0, kTwoPi, around, {hubHeight, hubRadius},
               SideUv::Planar, lip, false);
    } else {
        b.Disc(hubRadius, wallTop, around, true, lip, false);
    }
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Tray(const Vec3& size, float wall) {
    auto mesh = std::make_shared<Mesh>("Tray");
    Builder b(*mesh);
    // The inside floor is at y = 0 and size.y includes the floor's thickness: height 1 with wall
    // 0.1 gives a floor from -0.1 to 0 and walls up to 0.9.
    const float x = size.x * 0.5f, z = size.z * 0.5f, h = size.y - wall;
    b.Box({-x, -wall, -z}, {x, 0, z});
    b.Box({-x, 0, -z}, {x, h, -z + wall});
    b.Box({-x, 0, z - wall}, {x, h, z});
    // The two side walls are shortened by a wall's thickness at each end, so they meet the front
    // and back walls without overlapping them at the corners.
    b.Box({-x, 0, -z + wall}, {-x + wall, h, z - wall});
    b.Box({x - wall, 0, -z + wall}, {x, h, z - wall});
    return Finish(mesh);
}

std::shared_ptr<Mesh> MeshFactory::Rail(const std::vector<Vec3>& path, float barRadius, float gauge,
                                        int sides) {
    auto mesh = std::make_shared<Mesh>("Rail");
    // A single point has no direction, so a short path gives an empty mesh, still finished.
    if (path.size() < 2) return Finish(mesh);
    Builder b(*mesh);
    const std::size_t count = path.size();
    // The frame across the path at a point: `side` is level so the bars stay side by side.
    struct Frame { Vec3 tangent, side, up; };
    auto frameAt = [&](std::size_t i) {
        Frame f;
        // The direction from the previous point to the next, which splits the bend at a corner; at
        // the ends the point itself stands in for the missing neighbour. The two points must
        // differ, or there is no direction to normalise.
        f.tangent = glm::normalize(path[std::min(i + 1, count - 1)] - path[i > 0 ? i - 1 : 0]);
        const Vec3 side = glm::cross(f.tangent, Vec3(0, 1, 0));
        // On a vertical stretch the cross product vanishes, so +x is used as the side.
        f.side = glm::length(side) < 1e-4f ? Vec3(1, 0, 0) : glm::normalize(side);
        f.up = glm::cross(f.side, f.tangent);
        return f;
    };
    // gauge is the distance between the bars' centre lines, not the gap: 0.1 with a barRadius of
    // 0.01 leaves 0.08 free.
    for (const float offset : {-0.5f * gauge, 0.5f * gauge}) {
        std::vector<std::uint32_t> prevRing;
        for (std::size_t i = 0; i < count; ++i) {
            const Frame f = frameAt(i);
            const Vec3 centre = path[i] + f.side * offset;
            std::vector<std::uint32_t> ring;
            for (int k = 0; k <= sides; ++k) {
                const float a = kTwoPi * static_cast<float>(k) / sides;
                const Vec3 n = f.side * std::cos(a) + f.up * std::sin(a);
                // v is the index of the path point, so the texture repeats once per stretch,
                // however long that is.
                ring.push_back(b.Vertex(centre + n * barRadius, n,
                                        {static_cast<float>(k) / sides, static_cast<float>(i)}));
            }
            if (!prevRing.empty()) {
                for (int k = 0; k < sides; ++k) {
                    // Joins this ring to the last one. Both start at the same angle of their
                    // frames, so corner k meets corner k and the tube does not twist.
                    b.Quad(prevRing[k], prevRing[k + 1], ring[k + 1], ring[k]);
                }
            }
            prevRing = std::move(ring);
        }
        // End caps, so a rail seen end-on is not hollow.
        for (const std::size_t at : {std::size_t{0}, count - 1}) {
            // The same frame and angles as the bar's end ring, so the cap fits it exactly, but
            // with vertices of its own whose normals point out along the path.
            const Frame f = frameAt(at);
            const Vec3 n = at == 0 ? -f.tangent : f.tangent;
            const Vec3 centre = path[at] + f.side * offset;
            const std::uint32_t c = b.Vertex(centre, n, {0.5f, 0.5f});
            std::uint32_t prev = 0;
            for (int k = 0; k <= sides; ++k) {
                const float a = kTwoPi * static_cast<float>(k) / sides;
                const Vec3 p = centre + (f.side * std::cos(a) + f.up * std::sin(a)) * barRadius;
                const std::uint32_t v = b.Vertex(p, n, {0.5f, 0.5f});
                if (k > 0) b.Triangle(c, prev, v);
                prev = v;
            }
        }
    }
    return Finish(mesh);
}

}  // namespace medal
