/*
 * Checks that a camera's conversions between world points, screen points and rays agree with each
 * other and with positions worked out by hand. SetUp builds one camera from the current
 * CameraCase, and the picking tests run again for each pose and viewport listed under Poses. The
 * expected pixels assume a 720 by 1280 screen. Going there and back is not enough on its own,
 * since a mistake made in both directions would cancel out, so other tests pin the centre, the
 * sides and the edges. The culling mask has a small test of its own.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/render/Camera.h"

namespace medal {
namespace {

struct CameraCase {
    const char* name;
    Vec3 position;
    Vec3 euler;
    float fov;
    ViewportRect rect;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CameraCase. Without it a failure would print the case as raw bytes.
void PrintTo(const CameraCase& c, std::ostream* os) { *os << c.name; }

class CameraPicking : public ::testing::TestWithParam<CameraCase> {
protected:
    testing::EngineFixture fixture;
    Camera* camera = nullptr;
    void SetUp() override {
        GameObject& o = fixture.scene().CreateObject("Camera");
        o.transform().localPosition = GetParam().position;
        o.transform().SetLocalEulerAngles(GetParam().euler);
        camera = &o.AddComponent<Camera>();
        camera->fieldOfView = GetParam().fov;
        camera->rect = GetParam().rect;
    }
};

TEST_P(CameraPicking, RayThroughAProjectedPointPassesThroughIt) {
    const Vec3 points[] = {{0.0f, 0.0f, 0.0f}, {0.3f, 0.02f, 0.4f}, {-0.4f, 0.1f, -0.2f}, {0.1f, 0.5f, 0.9f}};
    for (const Vec3& p : points) {
        const Vec3 screen = camera->WorldToScreenPoint(p);
        ASSERT_GT(screen.z, 0.0f);
        const Ray ray = camera->ScreenPointToRay(Vec2(screen));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        // The direction has unit length, so this dot product is the distance along the ray to its
        // closest point to p. What is left between that point and p is how far the ray misses.
        const float along = glm::dot(p - ray.origin, ray.direction);
        EXPECT_LT(glm::length(ray.At(along) - p), 1e-4f) << p.x << "," << p.y << "," << p.z;
        EXPECT_LT(glm::length(camera->ScreenToWorldPoint(screen) - p), 1e-4f);
    }
}

TEST_P(CameraPicking, ViewportCentreLooksAlongForwardAndRightShowsOnTheRight) {
    const ViewportRect& r = GetParam().rect;
    // The rect is in fractions of the screen. For RightHalfViewport the centre is (0.5 + 0.25) *
    // 720 = 540 across and 0.5 * 1280 = 640 up.
    const Vec2 centre{(r.x + r.width * 0.5f) * 720.0f, (r.y + r.height * 0.5f) * 1280.0f};
    const Transform& t = camera->transform();
    const Ray ray = camera->ScreenPointToRay(centre);
    EXPECT_GT(glm::dot(ray.direction, t.forward()), 0.99999f);
    EXPECT_NEAR(glm::length(ray.origin - t.position()), 0.0f, 1e-5f);
    const Vec3 ahead = t.position() + t.forward() * 2.0f;
    const Vec3 shownCentre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(shownCentre.x, centre.x, 1e-2f);
    EXPECT_NEAR(shownCentre.y, centre.y, 1e-2f);
    // Screen z is the distance along the camera's forward axis in world units, so a point 2 ahead
    // gives 2. Behind the camera it turns negative.
    EXPECT_NEAR(shownCentre.z, 2.0f, 1e-4f);
    // A mirrored or upside-down picture would still pass the centre checks; these two steps to the
    // side and up rule that out.
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.right() * 0.1f).x, centre.x + 1.0f);
    EXPECT_GT(camera->WorldToScreenPoint(ahead + t.up() * 0.1f).y, centre.y + 1.0f);
    EXPECT_LT(camera->WorldToScreenPoint(t.position() - t.forward()).z, 0.0f) << "behind the camera";
}

TEST_P(CameraPicking, TheViewportEdgesSpanTheFieldOfView) {
    const ViewportRect& r = GetParam().rect;
    const float x = (r.x + r.width * 0.5f) * 720.0f;
    const Ray top = camera->ScreenPointToRay({x, (r.y + r.height) * 1280.0f});
    const Ray bottom = camera->ScreenPointToRay({x, r.y * 1280.0f});
    // The field of view is vertical, in degrees, and fills the viewport rather than the screen:
    // TopStrip fits its whole 40 degrees between y = 960 and y = 1280.
    EXPECT_NEAR(std::acos(glm::dot(top.direction, bottom.direction)) * kRadToDeg, GetParam().fov, 1e-2f);
}

INSTANTIATE_TEST_SUITE_P(
    Poses, CameraPicking,
    ::testing::Values(CameraCase{"TableView", {0.0f, 1.3f, -1.25f}, {43.0f, 0.0f, 0.0f}, 50.0f, {}},
                      CameraCase{"TurnedAndRolled", {0.5f, 0.8f, -0.6f}, {20.0f, 330.0f, 10.0f}, 35.0f, {}},
                      CameraCase{"RightHalfViewport", {0.0f, 1.0f, -1.0f}, {30.0f, 0.0f, 0.0f}, 60.0f,
                                 {0.5f, 0.0f, 0.5f, 1.0f}},
                      CameraCase{"TopStrip", {0.0f, 2.0f, 0.0f}, {90.0f, 0.0f, 0.0f}, 40.0f,
                                 {0.0f, 0.75f, 1.0f, 0.25f}}),
    [](const auto& info) { return info.param.name; });

TEST(CameraLayers, CullingMaskSelectsLayers) {
    testing::EngineFixture fixture;
    Camera& camera = fixture.scene().CreateObject("Camera").AddComponent<Camera>();
    camera.cullingMask = 1u << 5;
    EXPECT_TRUE(camera.Sees(5));
    EXPECT_FALSE(camera.Sees(0));
    // Shifting a 32-bit mask by -1 or 40 is undefined in C++, so layers out of range need an
    // answer of their own: not seen.
    EXPECT_FALSE(camera.Sees(-1));
    EXPECT_FALSE(camera.Sees(40));
}

}  // namespace
}  // namespace medal
