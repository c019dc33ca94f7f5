/*
 * Lays out small interface trees and checks the canvas rectangles and the list of quads the canvas
 * draws. The layout tests read canvasRect directly, while the drawing tests first bring the
 * created objects to life with BirthPending and then read drawList. Coordinates run right and up
 * from the bottom-left of a 720 x 1280 canvas, so an item centred on it sits at (360, 640).
 * Changes to scale, alpha or visibility are made on the live objects and have to show in the next
 * read.
 */
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiFactory.h"

namespace medal {
namespace {

// The tolerance of 1e-3 serves canvas units as well as texture coordinates, which are passed in as
// rectangles too.
void ExpectRect(const UiRect& r, Vec2 min, Vec2 max) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.max.x, max.x, 1e-3f);
    EXPECT_NEAR(r.max.y, max.y, 1e-3f);
}

// The name becomes the end of the test's name, so it must be unique and hold only letters, digits
// and underscores.
struct AnchorCase {
    const char* name;
    UiRectSpec spec;
    Vec2 min, max;  // canvas rectangle inside a 400 x 200 panel centred on the screen
};

class CanvasAnchoring : public ::testing::TestWithParam<AnchorCase> {};

// The panel spans (160, 540) to (560, 740).
TEST_P(CanvasAnchoring, PlacesChildrenFromTheirParentsRectangle) {
    Scene scene(0, "Layout");
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    RectTransform& panel = UiFactory::CreateRect(canvas.gameObject(), "Panel", UiRectSpec::At({0, 0}, {400, 200}));
    RectTransform& child = UiFactory::CreateRect(panel.gameObject(), "Child", GetParam().spec);
    ExpectRect(panel.canvasRect(), {160, 540}, {560, 740});
    ExpectRect(child.canvasRect(), GetParam().min, GetParam().max);
}

// Centred: (360, 640) + (10, -20) is the child's centre, and half of 100 x 50 to each side gives
// 320 .. 420 and 595 .. 645. A pinned child puts its own matching corner at the parent's corner
// plus the offset. In TopStrip the anchors span the full width, so a width of 0 adds nothing to
// the parent's 400.
INSTANTIATE_TEST_SUITE_P(
    Specs, CanvasAnchoring,
    ::testing::Values(
        AnchorCase{"Centred", UiRectSpec::At({10, -20}, {100, 50}), {320, 595}, {420, 645}},
        AnchorCase{"TopLeft", UiRectSpec::Pinned({0, 1}, {5, -5}, {50, 20}), {165, 715}, {215, 735}},
        AnchorCase{"BottomRight", UiRectSpec::Pinned({1, 0}, {0, 0}, {40, 40}), {520, 540}, {560, 580}},
        AnchorCase{"Filled", UiRectSpec::Fill(10), {170, 550}, {550, 730}},
        AnchorCase{"TopStrip", UiRectSpec{{0, 0}, {0, 30}, {0, 1}, {1, 1}, {0.5f, 1}}, {160, 710}, {560, 740}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasScaling, ScalesAboutThePivotAndObjectsWithoutRectsShareTheirParents) {
    Scene scene(0, "Layout");
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    RectTransform& window = UiFactory::CreateRect(canvas.gameObject(), "MainWindow", UiRectSpec::At({0, 100}, {400, 200}));
    RectTransform& button = UiFactory::CreateRect(window.gameObject(), "OkButton", UiRectSpec::At({100, -50}, {100, 40}));
    window.transform().localScale = Vec3{0.5f};
    // Halved about the window's centre (360, 740), the child's offset halved with it.
    ExpectRect(window.canvasRect(), {260, 690}, {460, 790});
    // The offset (100, -50) halves to (50, -25), so the centre is (410, 715) and the size 50 x 20.
    ExpectRect(button.canvasRect(), {385, 705}, {435, 725});

    GameObject& group = scene.CreateObject("Group", &window.transform());
    // The group has no rectangle, so its child fills the window's, moved by the group's 20 units,
    // which the window's scale halves to 10.
    group.transform().localPosition = Vec3{20, 0, 0};
    RectTransform& inside = UiFactory::CreateRect(group, "Inside", UiRectSpec::Fill());
    ExpectRect(inside.canvasRect(), {270, 690}, {470, 790});

    // Stretch keeps its margins whatever the pivot.
    RectTransform& stretched = UiFactory::CreateRect(canvas.gameObject(), "Band", UiRectSpec::At({0, 0}, {1, 1}));
    stretched.pivot = {0.0f, 1.0f};
    // The margins are left, bottom, right and top: 720 - 30 = 690 and 1280 - 40 = 1240.
    stretched.Stretch(10, 20, 30, 40);
    ExpectRect(stretched.canvasRect(), {10, 20}, {690, 1240});
}

class CanvasFill : public ::testing::Test {
protected:
    CanvasFill() : canvas(UiFactory::CreateCanvas(scene, "Canvas")) {}
    // Called once a test has its objects and components in place, before it reads the draw list.
    void Born() { scene.BirthPending(); }
    // Must stay above canvas: members are initialised in this order and the constructor builds the
    // canvas inside the scene.
    Scene scene{0, "Fill"};
    Canvas& canvas;
};

TEST_F(CanvasFill, DrawsParentsUnderChildrenAndSkipsWhatIsHidden) {
    Image& back = UiFactory::CreateImage(canvas.gameObject(), "Back", UiRectSpec::Fill(), Color{0, 0, 1, 1});
    Image& front = UiFactory::CreateImage(back.gameObject(), "Front", UiRectSpec::At({0, 0}, {10, 10}), Color{1, 0, 0, 1});
    Image& hidden = UiFactory::CreateImage(canvas.gameObject(), "Hidden", UiRectSpec::Fill(), Color{0, 1, 0, 1});
    Image& off = UiFactory::CreateImage(canvas.gameObject(), "Off", UiRectSpec::Fill(), Color{1, 1, 0, 1});
    Born();
    // Two ways of hiding, an inactive object and a disabled component; neither may leave a quad
    // behind.
    hidden.gameObject().SetActive(false);
    off.SetEnabled(false);
    ASSERT_EQ(canvas.drawList().quads.size(), 2u);
    EXPECT_EQ(canvas.drawList().quads[0].color, back.color);
    EXPECT_EQ(canvas.drawList().quads[1].color, front.color);
}

TEST_F(CanvasFill, GroupsFadeAndMasksClipWithTheirTextureCoordinates) {
    GameObject& panel = UiFactory::CreateRect(canvas.gameObject(), "Panel", UiRectSpec::At({0, 0}, {200, 200})).gameObject();
    CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
    outer.alpha = 0.5f;
    panel.AddComponent<RectMask>();
    Image& wide = UiFactory::CreateImage(panel, "Wide", UiRectSpec::At({100, 0}, {200, 100}), Color{1.0f});
    CanvasGroup& inner = wide.gameObject().AddComponent<CanvasGroup>();
    inner.alpha = 0.5f;
    Born();
    ASSERT_EQ(canvas.drawList().quads.size(), 1u);
    // Refers into the draw list, so it is read before the groups change; the later checks fetch
    // the list again.
    const UiQuad& q = canvas.drawList().quads[0];
    // The image spans x 360..560 but the panel ends at 460: the right half is cut, and its
    // texture coordinates with it.
    ExpectRect({q.min, q.max}, {360, 590}, {460, 690});
    EXPECT_NEAR(q.uvMax.x, 0.5f, 1e-5f);
    // Nested groups multiply: 0.5 * 0.5 = 0.25. Ignoring the parent leaves the inner 0.5.
    EXPECT_NEAR(q.color.a, 0.25f, 1e-5f);

    inner.ignoreParentGroups = true;
    EXPECT_NEAR(canvas.drawList().quads[0].color.a, 0.5f, 1e-5f);
    outer.alpha = 0.0f;
    inner.ignoreParentGroups = false;
    // An outer alpha of 0 makes the product 0, and the quad is then left out instead of being
    // drawn invisibly.
    EXPECT_TRUE(canvas.drawList().quads.empty());
}

struct FillCase {
    FillMethod method;
    bool fromEnd;
    Vec2 min, max;
    Vec2 uvMin, uvMax;
};

class ImageFill : public ::testing::TestWithParam<FillCase> {};

TEST_P(ImageFill, ShowsThePartOfTheGaugeThatIsFull) {
    Scene scene(0, "Fill");
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    // Pinned to the canvas's bottom-left corner, so the expected numbers are also the gauge's own
    // coordinates.
    Image& gauge = UiFactory::CreateImage(canvas.gameObject(), "Gauge", UiRectSpec::Pinned({0, 0}, {0, 0}, {100, 40}), Color{1.0f});
    gauge.fillMethod = GetParam().method;
    gauge.fillFromEnd = GetParam().fromEnd;
    gauge.fillAmount = 0.25f;
    scene.BirthPending();
    ASSERT_EQ(canvas.drawList().quads.size(), 1u);
    const UiQuad& q = canvas.drawList().quads[0];
    ExpectRect({q.min, q.max}, GetParam().min, GetParam().max);
    ExpectRect({q.uvMin, q.uvMax}, GetParam().uvMin, GetParam().uvMax);
}

// A quarter of 100 x 40 is 25 wide or 10 high. The texture is cut with the shape, not squeezed:
// filling from the end shows 75 .. 100 with u from 0.75 to 1. None shows the full gauge whatever
// the amount.
INSTANTIATE_TEST_SUITE_P(
    Methods, ImageFill,
    ::testing::Values(FillCase{FillMethod::None, false, {0, 0}, {100, 40}, {0, 0}, {1, 1}},
                      FillCase{FillMethod::Horizontal, false, {0, 0}, {25, 40}, {0, 0}, {0.25f, 1}},
                      FillCase{FillMethod::Horizontal, true, {75, 0}, {100, 40}, {0.75f, 0}, {1, 1}},
                      FillCase{FillMethod::Vertical, false, {0, 0}, {100, 10}, {0, 0}, {1, 0.25f}}));

}  // namespace
}  // namespace medal
