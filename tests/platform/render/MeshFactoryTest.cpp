/*
 * Checks the meshes MeshFactory builds by measuring their geometry instead of comparing them with
 * stored copies. A table of named cases feeds two parameterised suites: every case must have valid
 * triangles that agree with their normals, and those marked closed must also be watertight. The
 * tests after that measure single shapes, several of them through SurfaceBelow, which drops a
 * vertical ray and returns the height it meets. The last test covers ids, versions and bounds
 * after an edit.
 */
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "platform/render/MeshFactory.h"

namespace medal {
namespace {

struct MeshCase {
    // Becomes the suffix of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    std::string name;
    // Builds the mesh when a test asks for it, so each test works on its own copy.
    std::function<std::shared_ptr<Mesh>()> make;
    // True enters the case in the watertight suite as well. An open surface such as the plane
    // would fail there, because its border edges belong to one triangle only.
    bool closed;
};

// GoogleTest finds this overload by argument lookup and prints the name; without it a failing case
// would be shown as raw bytes.
void PrintTo(const MeshCase& c, std::ostream* os) { *os << c.name; }

MedalShape TestMedal() { return MedalShape{}; }

PocketRingShape TestRing() {
    PocketRingShape s;
    s.innerRadius = 0.2f;
    s.outerRadius = 0.4f;
    s.pockets = 6;
    s.pocketDepth = 0.05f;
    return s;
}

// The detail levels are handed out as pointers to const, so those two cases cast that away to fit
// the return type. The shared pointer keeps the level alive after the medal it came from is gone.
const MeshCase kMeshes[] = {
    {"Medal", [] { return MeshFactory::Medal(TestMedal()); }, true},
    {"MedalFar", [] { return std::const_pointer_cast<Mesh>(MeshFactory::Medal(TestMedal())->lowDetail); }, true},
    {"MedalShadow", [] { return std::const_pointer_cast<Mesh>(MeshFactory::Medal(TestMedal())->lowDetail->lowDetail); }, true},
    {"Cylinder", [] { return MeshFactory::Cylinder(0.1f, 0.3f, 12); }, true},
    {"Sphere", [] { return MeshFactory::Sphere(0.5f, 8, 12); }, true},
    {"Box", [] { return MeshFactory::Box({1.0f, 2.0f, 3.0f}); }, true},
    {"Plane", [] { return MeshFactory::Plane(1.0f, 2.0f); }, false},
    {"Tray", [] { return MeshFactory::Tray({1.0f, 0.2f, 0.6f}, 0.02f); }, false},
    {"PocketRing", [] { return MeshFactory::PocketRing(TestRing()); }, false},
    {"Dish", [] { return MeshFactory::Dish(TestRing(), 0.6f, 0.1f); }, false},
    {"Rail", [] { return MeshFactory::Rail({{0, 0, 0}, {0, 0, 1}, {0.5f, -0.2f, 1.5f}}, 0.01f, 0.05f, 8); }, false},
};

class EveryMesh : public ::testing::TestWithParam<MeshCase> {};

TEST_P(EveryMesh, HasValidTrianglesFacingTheirNormals) {
    const auto mesh = GetParam().make();
    // An empty mesh would pass the loops below without checking anything.
    ASSERT_FALSE(mesh->indices.empty());
    ASSERT_EQ(mesh->indices.size() % 3, 0u);
    for (const MeshVertex& v : mesh->vertices) {
        EXPECT_NEAR(glm::length(v.normal), 1.0f, 1e-4f);
        EXPECT_LE(glm::length(v.position - mesh->boundsCentre()), mesh->boundsRadius() + 1e-5f);
    }
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        const std::uint32_t a = mesh->indices[t], b = mesh->indices[t + 1], c = mesh->indices[t + 2];
        // Has to be an ASSERT: the next lines index the vertices with these values, so the test
        // must stop at one out of range.
        ASSERT_LT(std::max({a, b, c}), mesh->vertices.size());
        // The cross product's direction follows the winding a, b, c and its length is twice the
        // triangle's area, so zero length means the corners coincide or lie on one line.
        const Vec3 face = glm::cross(mesh->vertices[b].position - mesh->vertices[a].position,
                                     mesh->vertices[c].position - mesh->vertices[a].position);
        ASSERT_GT(glm::length(face), 0.0f) << "degenerate triangle " << t / 3;
        // Summing the three normals gives the side the triangle is meant to face, even where the
        // corners of a curved surface lean different ways.
        const Vec3 normals = mesh->vertices[a].normal + mesh->vertices[b].normal + mesh->vertices[c].normal;
        EXPECT_GT(glm::dot(face, normals), 0.0f) << "triangle " << t / 3 << " faces away from its normals";
    }
}

class ClosedMesh : public ::testing::TestWithParam<MeshCase> {};

// Welds vertices by position and counts each directed edge: a closed, consistently wound mesh uses
// every edge once in each direction.
TEST_P(ClosedMesh, IsWatertightAndEnclosesVolumeOutwards) {
    const auto mesh = GetParam().make();
    // Rounds to a hundred-thousandth of a unit, so 0.3 becomes 30000. Vertices split for their
    // normals or texture coordinates but lying at one place get the same key.
    auto key = [](const Vec3& p) {
        return std::make_tuple(std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f));
    };
    std::map<std::tuple<long, long, long>, int> ids;
    std::vector<int> weld;
    // emplace inserts only a new key but returns the entry either way, so a repeated position gets
    // its first number again: positions P, Q, P weld to 0, 1, 0.
    for (const MeshVertex& v : mesh->vertices) weld.push_back(ids.emplace(key(v.position), ids.size()).first->second);
    std::map<std::pair<int, int>, int> edges;
    float volume = 0.0f;
    for (std::size_t t = 0; t < mesh->indices.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            // The modulo closes the triangle: its edges run 0 to 1, 1 to 2 and 2 to 0.
            ++edges[{weld[mesh->indices[t + k]], weld[mesh->indices[t + (k + 1) % 3]]}];
        }
        const Vec3& a = mesh->vertices[mesh->indices[t]].position;
        const Vec3& b = mesh->vertices[mesh->indices[t + 1]].position;
        const Vec3& c = mesh->vertices[mesh->indices[t + 2]].position;
        // Signed volume of the tetrahedron from the origin to this triangle. Over a closed mesh
        // the parts outside cancel, and the sum is positive only if the faces are wound outwards.
        volume += glm::dot(a, glm::cross(b, c)) / 6.0f;
    }
    for (const auto& [edge, count] : edges) {
        // Two neighbours wound alike run along their shared edge in opposite directions; if one
        // were flipped, the same direction would be counted twice.
        ASSERT_EQ(count, 1) << "edge used twice the same way";
        ASSERT_EQ(edges.count({edge.second, edge.first}), 1u) << "open edge";
    }
    EXPECT_GT(volume, 0.0f);
}

std::vector<MeshCase> ClosedCases() {
    std::vector<MeshCase> closed;
    for (const MeshCase& c : kMeshes) {
        if (c.closed) closed.push_back(c);
    }
    return closed;
}

INSTANTIATE_TEST_SUITE_P(Factory, EveryMesh, ::testing::ValuesIn(kMeshes),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Factory, ClosedMesh, ::testing::ValuesIn(ClosedCases()),
                         [](const auto& info) { return info.param.name; });

TEST(MedalMesh, RimStandsAboveTheRecessedFaceAndTheFarMeshIsCheaper) {
    const MedalShape shape = TestMedal();
    const auto medal = MeshFactory::Medal(shape);
    ASSERT_TRUE(medal->lowDetail);
    EXPECT_EQ(medal->triangleCount(), static_cast<std::size_t>(12 * shape.segments));
    EXPECT_LE(medal->lowDetail->triangleCount() * 4, medal->triangleCount());
    EXPECT_FLOAT_EQ(medal->lowDetailDistance, shape.lowDetailDistance);
    // The shadows' medal: the end of the chain, cheaper again and as wide and thick.
    const Mesh* shadow = medal->lowDetail->lowDetail.get();
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->lowDetail, nullptr);
    EXPECT_EQ(shadow->triangleCount(), static_cast<std::size_t>(4 * shape.shadowSegments));
    EXPECT_LE(shadow->triangleCount() * 2, medal->lowDetail->triangleCount());
    EXPECT_NEAR(shadow->boundsRadius(), medal->lowDetail->boundsRadius(), 1e-6f);
    // Starts below any height expected of the medal, so a search that finds no vertex fails the
    // checks at the end.
    float centreTop = -1.0f, rimTop = -1.0f;
    for (const MeshVertex& v : medal->vertices) {
        const float r = std::hypot(v.position.x, v.position.z);
        // The normal picks the top face and the tiny radius picks the vertex on the axis; the
        // underside has one there too, facing down.
        if (v.normal.y > 0.99f && r < 1e-6f) centreTop = v.position.y;
        // Takes only the outer 40 percent of the rim's width, which keeps the recessed face out,
        // and the maximum then ignores the underside.
        if (r > shape.radius - shape.rimWidth * 0.4f) rimTop = std::max(rimTop, v.position.y);
    }
    EXPECT_NEAR(rimTop, shape.thickness * 0.5f, 1e-6f);
    EXPECT_NEAR(rimTop - centreTop, shape.rimHeight, 1e-6f);
}

TEST(MedalMesh, FacesMapTheDesignOnceWithItsTopTowardsPlusZ) {
    const auto medal = MeshFactory::Medal(TestMedal());
    for (const MeshVertex& v : medal->vertices) {
        // Vertices whose normals are not close to vertical belong to the sides, which this mapping
        // does not describe.
        if (std::fabs(v.normal.y) < 0.99f) continue;
        EXPECT_GE(v.uv.x, -1e-5f);
        EXPECT_LE(v.uv.x, 1.0f + 1e-5f);
        // v = 0 is the image's bottom, so the far edge (+z) reads the top row.
        EXPECT_NEAR(v.uv.y, 0.5f + v.position.z / (2.0f * TestMedal().radius), 1e-5f);
        // Seen from below the design is mirrored back to read the right way round.
        const float u = 0.5f + v.position.x / (2.0f * TestMedal().radius);
        // At x = radius, u is 1, so the top face must read 1 there and the underside 0; at the
        // centre both read 0.5.
        EXPECT_NEAR(v.uv.x, v.normal.y > 0 ? u : 1.0f - u, 1e-5f);
    }
}

// Height of the first surface hit by a ray cast straight down at (x, z), if any.
std::optional<float> SurfaceBelow(const Mesh& mesh, float x, float z) {
    // Stays empty when nothing is hit. Callers that dereference the result at once rely on a
    // surface being there.
    std::optional<float> best;
    for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
        const Vec3 a = mesh.vertices[mesh.indices[t]].position;
        const Vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
        const Vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
        const Vec3 n = glm::cross(b - a, c - a);
        // Equality drops vertical walls too, whose zero n.y would be a divisor below.
        if (n.y <= 0.0f) continue;  // only surfaces facing up
        const Vec2 p(x, z);
        // Works in the ground plane: p.y holds the ray's z. The sign tells on which side of the
        // edge from u to v the point lies.
        auto side = [&](Vec3 u, Vec3 v) { return (v.x - u.x) * (p.y - u.z) - (v.z - u.z) * (p.x - u.x); };
        const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        // Accepts all signs of either kind, so the edges' direction does not matter. Zero counts
        // as inside, so a ray on a shared edge cannot slip between two triangles.
        if (!((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0))) continue;
        // Solves the triangle's plane for y. With a at the origin and n = (-1, 1, 0), the point x
        // = 0.5 gives y = 0.5.
        const float y = a.y - (n.x * (x - a.x) + n.z * (z - a.z)) / n.y;
        if (!best || y > *best) best = y;
    }
    return best;
}

TEST(PocketRingMesh, PocketsAreHollowAndLandsBetweenThemAreLevel) {
    const PocketRingShape s = TestRing();
    const auto ring = MeshFactory::PocketRing(s);
    const float r = (s.innerRadius + s.outerRadius) * 0.5f;
    const float sector = 6.2831855f / s.pockets;
    for (int k = 0; k < s.pockets; ++k) {
        // Pockets are centred on multiples of the sector and lands lie half a sector on: with six
        // pockets, pocket 1 is at 60 degrees and the land after it at 90.
        const float pocket = k * sector, land = pocket + sector * 0.5f;
        EXPECT_NEAR(*SurfaceBelow(*ring, r * std::cos(pocket), r * std::sin(pocket)), -s.pocketDepth, 1e-5f);
        EXPECT_NEAR(*SurfaceBelow(*ring, r * std::cos(land), r * std::sin(land)), 0.0f, 1e-5f);
    }
    // Samples the middle of the wall's top, half a wall thickness outside the outer radius.
    EXPECT_NEAR(*SurfaceBelow(*ring, s.outerRadius + s.wallThickness * 0.5f, 0.0f), s.wallHeight, 1e-5f);
    EXPECT_FALSE(SurfaceBelow(*ring, 0.0f, 0.0f)) << "the middle of a ring is open";
}

TEST(DishMesh, SlopesDownFromItsLipToThePocketsAroundARaisedCentre) {
    const PocketRingShape s = TestRing();
    const float bowlRadius = 0.6f, depth = 0.1f;
    const auto dish = MeshFactory::Dish(s, bowlRadius, depth);
    const float lip = *SurfaceBelow(*dish, bowlRadius + s.wallThickness * 0.5f, 0.0f);
    const float slope = *SurfaceBelow(*dish, (bowlRadius + s.outerRadius) * 0.5f, 0.0f);
    const float pocket = *SurfaceBelow(*dish, (s.innerRadius + s.outerRadius) * 0.5f, 0.0f);
    const float centre = *SurfaceBelow(*dish, 0.0f, 0.0f);
    EXPECT_NEAR(lip, 0.0f, 1e-5f);
    EXPECT_LT(slope, lip);
    EXPECT_GT(slope, pocket);
    // Heights are measured down from the lip at zero, so with these numbers the pocket floor is at
    // -0.1 - 0.05 = -0.15.
    EXPECT_NEAR(pocket, -depth - s.pocketDepth, 1e-5f);
    EXPECT_NEAR(centre, -depth + s.wallHeight, 1e-5f);
}

TEST(TrayMesh, IsOpenOnTopWithAFloorAtZero) {
    const auto tray = MeshFactory::Tray({1.0f, 0.2f, 0.6f}, 0.02f);
    EXPECT_NEAR(*SurfaceBelow(*tray, 0.0f, 0.0f), 0.0f, 1e-6f);
    // The tray reaches 0.5 to each side and its wall is 0.02 thick, so 0.49 hits the middle of the
    // wall's top. Its height is 0.2 less the 0.02 thickness.
    EXPECT_NEAR(*SurfaceBelow(*tray, 0.49f, 0.0f), 0.18f, 1e-6f);
}

TEST(MeshIdentity, EveryMeshHasItsOwnIdAndEditsBumpTheVersion) {
    auto a = MeshFactory::Box(Vec3(1.0f));
    auto b = MeshFactory::Box(Vec3(1.0f));
    EXPECT_NE(a->id(), b->id());
    const auto version = a->version();
    a->vertices.push_back({Vec3(5.0f), {0, 1, 0}, {0, 0}});
    // Called after the vertices are edited directly; the version and the bounds checked below must
    // reflect the added corner.
    a->Changed();
    EXPECT_GT(a->version(), version);
    EXPECT_GE(a->boundsRadius(), glm::length(Vec3(5.0f) - a->boundsCentre()) - 1e-5f);
}

}  // namespace
}  // namespace medal
