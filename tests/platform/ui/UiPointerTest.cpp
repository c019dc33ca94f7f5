/*
 * Sends taps, presses and drags through a running engine and checks which control answers them.
 * Each fixture builds its canvases in the callback it hands to EngineFixture, resets the static
 * event system and steps one frame before a test begins. A test then drives input through
 * UiTestDriver, by object name or by position, and reads the counters and values that listeners
 * wrote. The positions fit a canvas of 720 by 1280 with its origin at the bottom left, while
 * UiRectSpec::At counts from the centre, so a control at {150, -120} is touched at {510, 520}.
 */
#include <gtest/gtest.h>

#include "platform/EngineFixture.h"
#include "platform/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/ToggleGroup.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiTestDriver.h"

namespace medal {
namespace {

const Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// A name window over a scene canvas, and a banner canvas stacked above both.
struct Screen {
    Button* back = nullptr;      // scene canvas, full screen
    Button* ok = nullptr;        // Canvas/MainWindow/OkButton
    Button* cancel = nullptr;
    CanvasGroup* windowGroup = nullptr;
    Button* menu = nullptr;      // Banner/MenuButton, overlapping the OK button
    int okClicks = 0, cancelClicks = 0, backClicks = 0, menuClicks = 0;

    // The listeners capture this, so a Screen must stay at the same address once it is built. Back
    // is created before the window, which makes the window a later sibling that lies over it.
    void Build(Scene& scene) {
        Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
        back = &UiFactory::CreateButton(canvas.gameObject(), "Back", UiRectSpec::Fill(), kGrey, "", 0);
        back->onClick.AddListener([this] { ++backClicks; });
        Image& window = UiFactory::CreateImage(canvas.gameObject(), "MainWindow", UiRectSpec::At({0, 0}, {600, 400}), kGrey);
        windowGroup = &window.gameObject().AddComponent<CanvasGroup>();
        ok = &UiFactory::CreateButton(window.gameObject(), "OkButton", UiRectSpec::At({-150, -120}, {200, 80}), kGrey, "OK", 40);
        ok->onClick.AddListener([this] { ++okClicks; });
        cancel = &UiFactory::CreateButton(window.gameObject(), "CancelButton", UiRectSpec::At({150, -120}, {200, 80}), kGrey, "キャンセル", 40);
        cancel->onClick.AddListener([this] { ++cancelClicks; });

        Canvas& banner = UiFactory::CreateCanvas(scene, "Banner", 10);
        // Sharing the OK button's centre, this square covers x 180..240 and y 490..550 of the
        // button's x 110..310 and y 480..560. Both a covered and a free part of the OK button are
        // left to touch.
        menu = &UiFactory::CreateButton(banner.gameObject(), "MenuButton", UiRectSpec::At({-150, -120}, {60, 60}), kGrey, "", 0);
        menu->onClick.AddListener([this] { ++menuClicks; });
    }
};

class UiPointer : public ::testing::Test {
protected:
    UiPointer() : fixture([this](Scene& s) { screen.Build(s); }) {
        UiEventSystem::Reset();
        fixture.StepFrames(1);
    }
    Engine& engine() { return fixture.engine(); }
    // Must stay declared before fixture: members are constructed in declaration order, and the
    // fixture's constructor is given the callback that fills the screen.
    Screen screen;
    testing::EngineFixture fixture;
};

TEST_F(UiPointer, PressingAButtonByNameClicksItOnce) {
    const UiPressResult r = UiTestDriver::Press(engine(), "MainWindow/CancelButton");
    EXPECT_TRUE(r.clicked) << r.reason;
    EXPECT_EQ(screen.cancelClicks, 1);
    EXPECT_EQ(screen.backClicks, 0);
    // The button's label caught the touch; the button answered for it.
    const Vec2 centre = screen.cancel->gameObject().GetComponent<RectTransform>()->canvasRect().center();
    EXPECT_EQ(UiEventSystem::Raycast(centre).handler, screen.cancel);
    // A name that matches no object is reported as a press that did not click.
    EXPECT_FALSE(UiTestDriver::Press(engine(), "MainWindow/NoSuchButton").clicked);
}

TEST_F(UiPointer, TheTopCanvasAndTheLaterSiblingTakeTheTouch) {
    // The banner's menu button lies over the middle of the OK button.
    const UiPressResult covered = UiTestDriver::Press(engine(), "MainWindow/OkButton");
    EXPECT_FALSE(covered.clicked);
    EXPECT_NE(covered.reason.find("covered by Banner/MenuButton"), std::string::npos) << covered.reason;
    EXPECT_EQ(screen.menuClicks, 1);
    EXPECT_EQ(screen.okClicks, 0);
    // Off the menu button the OK button gets it, not the full-screen button under the window.
    UiTestDriver::Tap(engine(), {130, 520});
    // The tap at x 130 is inside the OK button, which starts at 110, and left of the menu button,
    // which starts at 180.
    EXPECT_EQ(screen.okClicks, 1);
    // The window spans x 60..660 and y 440..840, so this corner shows only the full-screen button.
    UiTestDriver::Tap(engine(), {20, 20});
    EXPECT_EQ(screen.backClicks, 1);
}

TEST_F(UiPointer, ControlsThatAreNotInteractableCatchTouchesButDoNothing) {
    screen.cancel->interactable = false;
    const UiPressResult r = UiTestDriver::Press(engine(), "MainWindow/CancelButton");
    EXPECT_FALSE(r.clicked);
    EXPECT_NE(r.reason.find("not interactable"), std::string::npos) << r.reason;
    screen.cancel->interactable = true;
    // Now the button's own flag is on again and only the group above it is locked, which must stop
    // the click just as well.
    screen.windowGroup->interactable = false;
    EXPECT_FALSE(UiTestDriver::Press(engine(), "MainWindow/CancelButton").clicked);
    EXPECT_EQ(screen.cancelClicks, 0);
    EXPECT_EQ(screen.backClicks, 0);  // nothing fell through to the button behind
    // A group that does not block raycasts lets the touch reach what lies behind.
    screen.windowGroup->blocksRaycasts = false;
    UiTestDriver::Tap(engine(), {510, 520});
    EXPECT_EQ(screen.backClicks, 1);
    EXPECT_EQ(screen.cancelClicks, 0);
}

TEST_F(UiPointer, AReleaseAwayFromThePressedButtonIsNoClick) {
    // The release at y 900 is above the window's top edge at 840, so it lands on Back. Back was
    // never pressed and the cancel button was not released on, so neither counts a click.
    UiTestDriver::Drag(engine(), {510, 520}, {510, 900});
    EXPECT_EQ(screen.cancelClicks, 0);
    EXPECT_EQ(screen.backClicks, 0);
    // A window shrunk to nothing (the start of its opening animation) cannot be pressed.
    screen.ok->gameObject().transform().parent()->localScale = Vec3{0.0f};
    UiTestDriver::Tap(engine(), {510, 520});
    EXPECT_EQ(screen.cancelClicks, 0);
    // The same point that belonged to the cancel button now reaches Back, because a window of zero
    // size covers nothing.
    EXPECT_EQ(screen.backClicks, 1);
}

class UiControls : public ::testing::Test {
protected:
    UiControls()
        : fixture([this](Scene& s) {
              Canvas& canvas = UiFactory::CreateCanvas(s, "Canvas");
              GameObject& root = canvas.gameObject();
              group = &root.AddComponent<ToggleGroup>();
              for (int i = 0; i < 3; ++i) {
                  // The three toggles are centred at x 160, 360 and 560. All of them join the
                  // group before one is switched on.
                  toggles[i] = &UiFactory::CreateToggle(root, "Design" + std::to_string(i),
                                                        UiRectSpec::At({-200.0f + 200 * i, 400}, {80, 80}), kGrey, Color{1.0f});
                  toggles[i]->SetGroup(group);
              }
              toggles[1]->SetIsOn(true, false);
              slider = &UiFactory::CreateSlider(root, "Speed", UiRectSpec::At({0, 200}, {400, 20}), kGrey, Color{1.0f}, Color{1.0f});
              slider->minValue = 1;
              slider->maxValue = 20;
              slider->wholeNumbers = true;
              slider->onValueChanged.AddListener([this](float v) { lastValue = v; });
              // Content 1000 high in a view 300 high leaves 700 units of travel, the end position
              // the scrolling test expects.
              scroll = &UiFactory::CreateScrollView(root, "List", UiRectSpec::At({0, -300}, {400, 300}), 1000);
              for (int i = 0; i < 10; ++i) {
                  // Item i hangs 100 * i below the top of the content and is 90 high, which leaves
                  // a gap of 10 between neighbours.
                  Button& item = UiFactory::CreateButton(scroll->content->gameObject(), "Item" + std::to_string(i),
                                                         UiRectSpec::Pinned({0.5f, 1}, {0, -100.0f * i}, {380, 90}), kGrey, "", 0);
                  // The index is captured by value, since the loop variable is gone by the time an
                  // item is clicked.
                  item.onClick.AddListener([this, i] { clickedItem = i; });
              }
          }) {
        UiEventSystem::Reset();
        fixture.StepFrames(1);
    }
    Engine& engine() { return fixture.engine(); }
    ToggleGroup* group = nullptr;
    Toggle* toggles[3] = {};
    Slider* slider = nullptr;
    ScrollRect* scroll = nullptr;
    // Starts outside the slider's range of 1 to 20, so a change event that never came cannot pass
    // for a real value. The same holds for clickedItem, whose items are numbered from 0.
    float lastValue = -1;
    int clickedItem = -1;
    // Must stay the last member. The callback run through its constructor fills the pointers
    // above, and their default initializers would set them back to null if they ran after it.
    testing::EngineFixture fixture;
};

TEST_F(UiControls, ToggleGroupKeepsExactlyOneOn) {
    EXPECT_TRUE(toggles[1]->graphic->enabled());
    EXPECT_FALSE(toggles[0]->graphic->enabled());
    EXPECT_TRUE(UiTestDriver::Press(engine(), "Canvas/Design2").clicked);
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_FALSE(toggles[1]->isOn());
    EXPECT_FALSE(toggles[1]->graphic->enabled());
    // Pressing the one that is on leaves it on.
    UiTestDriver::Press(engine(), "Canvas/Design2");
    EXPECT_TRUE(toggles[2]->isOn());
    // Only this flag lets a press on the toggle that is on leave the whole group off.
    group->allowSwitchOff = true;
    UiTestDriver::Press(engine(), "Canvas/Design2");
    EXPECT_FALSE(toggles[2]->isOn());
}

TEST_F(UiControls, SliderFollowsThePointerInWholeSteps) {
    // Three quarters along the track: 1 + 0.75 * 19 = 15.25, rounded to 15.
    UiTestDriver::Tap(engine(), {160 + 300, 840});
    EXPECT_EQ(slider->value(), 15.0f);
    EXPECT_EQ(lastValue, 15.0f);
    const RectTransform* handle = slider->handleRect;
    // The handle sits at the rounded value, not at the pointer: (15 - 1) / (20 - 1) = 14 / 19,
    // about 0.737 instead of 0.75.
    EXPECT_NEAR(handle->anchorMin.x, 14.0f / 19.0f, 1e-5f);
    // The track runs from x 160 to 560, so the pointer ends well past it and the value stops at
    // the maximum. Setting -5 from code is held at the minimum in the same way.
    UiTestDriver::Drag(engine(), {460, 840}, {900, 840});
    EXPECT_EQ(slider->value(), 20.0f);
    slider->SetValue(-5);
    EXPECT_EQ(slider->value(), 1.0f);
}

TEST_F(UiControls, ScrollViewScrollsWithinItsContentAndClipsItsItems) {
    // The view spans y 190..490; items below it are cut away and cannot be pressed.
    const Vec2 belowView{360, 150};
    // Without clipping this point would hit Item3, which hangs from y 190 down to 100 while the
    // list is at its top.
    EXPECT_EQ(UiEventSystem::Raycast(belowView).handler, nullptr);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    // A drag that starts on an item scrolls the list and clicks nothing.
    UiTestDriver::Drag(engine(), {360, 300}, {360, 500}, 4);
    EXPECT_EQ(clickedItem, -1);
    const float released = scroll->content->anchoredPosition().y;
    // The pointer went up by 200 and the content follows it. The check is a lower bound because
    // the content may already have moved further when it is read.
    EXPECT_GE(released, 200.0f - 1e-3f);
    // Let go while moving, it glides on.
    fixture.StepFrames(3);
    EXPECT_GT(scroll->content->anchoredPosition().y, released);
    // Dragging far past the end stops at the last item.
    UiTestDriver::Drag(engine(), {360, 200}, {360, 1200}, 4);
    // Gives the motion time to end before the exact resting position is read.
    fixture.StepFrames(30);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 700.0f, 1e-3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
    // With the content moved up by 700, Item9 has its top at 490 + 700 - 900 = 290 and its bottom
    // at 200, so y 240 lies inside it.
    UiTestDriver::Tap(engine(), {360, 240});
    EXPECT_EQ(clickedItem, 9);
    scroll->SetVerticalNormalizedPosition(1.0f);
    EXPECT_NEAR(scroll->content->anchoredPosition().y, 0.0f, 1e-3f);
}

}  // namespace
}  // namespace medal
