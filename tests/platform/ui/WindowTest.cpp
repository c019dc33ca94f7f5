/*
 * Plays a name entry window through opening, typing, confirming and closing, and checks the order
 * in which its parts report. NameWindow wires the parts together: the end of the show clip unlocks
 * the field and the cancel button, typed text unlocks OK, and OK locks everything and starts the
 * close clip. Each callback appends to one shared list of events, which the tests compare as a
 * whole, so both a missing event and an extra one fail. WindowFlow builds the window inside the
 * fixture's callback and steps one frame before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEventSystem.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/UiTestDriver.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {
namespace {

// A name entry window as the start scene shows it: animated "MainWindow" with an input field and
// OK and cancel buttons that are usable only while the window is open.
struct NameWindow {
    WindowAnimation* animation = nullptr;
    InputField* field = nullptr;
    Button* ok = nullptr;
    Button* cancel = nullptr;
    Button* elsewhere = nullptr;
    std::vector<std::string> events;

    void Build(Scene& scene) {
        Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
        elsewhere = &UiFactory::CreateButton(canvas.gameObject(), "Elsewhere", UiRectSpec::Pinned({0, 0}, {0, 0}, {100, 100}), Color{1.0f}, "", 0);
        Image& window = UiFactory::CreateImage(canvas.gameObject(), "MainWindow", UiRectSpec::At({0, 0}, {600, 400}), Color{1.0f});
        animation = &window.gameObject().AddComponent<WindowAnimation>();
        // OK is left out here because it also needs a name: the field's change listener unlocks
        // it. The callbacks read the members when they run, so they may be set before field, ok
        // and cancel exist, provided no event is raised until Build is done.
        animation->Find(WindowAnimation::kShow)->onEnd = [this] {
            events.push_back("shown");
            field->interactable = true;
            cancel->interactable = true;
        };
        animation->Find(WindowAnimation::kClose)->onEnd = [this] { events.push_back("closed"); };
        field = &UiFactory::CreateInputField(window.gameObject(), "NameField", UiRectSpec::At({0, 60}, {500, 80}), Color{1.0f}, 40, "なまえ");
        field->characterLimit = 8;
        field->interactable = false;
        field->onValueChanged.AddListener([this](const std::string& t) {
            events.push_back("changed:" + t);
            ok->interactable = !t.empty();
        });
        field->onEndEdit.AddListener([this](const std::string& t) { events.push_back("end:" + t); });
        ok = &UiFactory::CreateButton(window.gameObject(), "OkButton", UiRectSpec::At({-150, -120}, {200, 80}), Color{1.0f}, "OK", 40);
        ok->interactable = false;
        ok->onClick.AddListener([this] {
            // Locks all three before the clip starts, so nothing in the window can be used while
            // it shrinks.
            ok->interactable = cancel->interactable = field->interactable = false;
            animation->Restart(WindowAnimation::kClose);
        });
        cancel = &UiFactory::CreateButton(window.gameObject(), "CancelButton", UiRectSpec::At({150, -120}, {200, 80}), Color{1.0f}, "キャンセル", 40);
        cancel->interactable = false;
    }
};

class WindowFlow : public ::testing::Test {
protected:
    WindowFlow() : fixture([this](Scene& s) { w.Build(s); }) {
        UiEventSystem::Reset();
        fixture.StepFrames(1);
    }
    Engine& engine() { return fixture.engine(); }
    Vec3 scale() const { return w.animation->transform().localScale; }
    // Declared before fixture because the fixture's constructor is given the callback that fills
    // it.
    NameWindow w;
    testing::EngineFixture fixture;
};

TEST_F(WindowFlow, ShowGrowsTheWindowInATenthOfASecondAndReportsItsEndOnce) {
    // Restart puts the window at the clip's first pose at once, so the scale is zero before a
    // frame has run. The clip is named by a literal while Build finds it through kShow, so the
    // "shown" event also proves that both mean the same clip.
    ASSERT_TRUE(w.animation->Restart("SHOW"));
    EXPECT_EQ(scale(), Vec3{0.0f});
    // Two frames in (the press takes two), the window is part grown and its buttons still locked.
    EXPECT_FALSE(UiTestDriver::Press(engine(), "MainWindow/CancelButton").clicked);
    EXPECT_GT(scale().x, 0.0f);
    EXPECT_LT(scale().x, 1.0f);
    EXPECT_TRUE(w.events.empty());
    fixture.StepFrames(2);
    EXPECT_EQ(scale(), Vec3{1.0f});
    ASSERT_EQ(w.events, std::vector<std::string>{"shown"});
    fixture.StepFrames(5);
    EXPECT_EQ(w.events.size(), 1u);
    // A name that belongs to no clip is refused with false.
    EXPECT_FALSE(w.animation->Restart("OPEN"));
}

TEST_F(WindowFlow, ARestartCutsTheRunningClipWhoseEndIsThenNotReported) {
    w.animation->Restart("SHOW");
    fixture.StepFrames(1);
    w.animation->Restart("CLOSE");
    // The close clip begins at full size, whatever size the interrupted show clip had reached.
    EXPECT_EQ(scale(), Vec3{1.0f});
    fixture.StepFrames(5);
    EXPECT_EQ(scale(), Vec3{0.0f});
    EXPECT_EQ(w.events, std::vector<std::string>{"closed"});
}

TEST_F(WindowFlow, RealTimeWindowsAnimateWhileTheGameIsPaused) {
    Time::SetTimeScale(0.0f);
    w.animation->Restart("SHOW");
    fixture.StepFrames(5);
    // At time scale zero a clip on game time stays at its first pose however many frames pass.
    EXPECT_EQ(scale(), Vec3{0.0f});
    w.animation->realTime = true;
    w.animation->Restart("SHOW");
    fixture.StepFrames(5);
    EXPECT_EQ(scale(), Vec3{1.0f});
    // The time scale is static and would otherwise stay at zero for later tests. The checks above
    // are EXPECT, which do not leave the test on failure, so this line is reached.
    Time::SetTimeScale(1.0f);
}

TEST_F(WindowFlow, TheNameIsTypedIntoTheFocusedFieldAndConfirmed) {
    w.animation->Restart("SHOW");
    fixture.StepFrames(5);
    EXPECT_FALSE(UiTestDriver::Press(engine(), "MainWindow/OkButton").clicked);  // nothing typed yet
    ASSERT_TRUE(UiTestDriver::Press(engine(), "MainWindow/NameField").clicked);
    ASSERT_EQ(InputField::focused(), w.field);
    // Focus alone hides the placeholder, although the text is still empty.
    EXPECT_FALSE(w.field->placeholder->enabled());

    // Committed (IME) text reaches the focused field through Input. The engine clears typed text
    // as a frame begins, before the backend delivers the new events, so the test plays the
    // backend's part and then the field's frame.
    Input::TypeText("メダル\n王");
    w.field->Update();
    // The line break is dropped and the rest arrives as one change, so the event list holds a
    // single entry for it.
    EXPECT_EQ(w.field->text(), "メダル王");
    w.field->SetComposition("かな");
    EXPECT_EQ(w.field->text(), "メダル王");
    // Text being composed is displayed after the committed text but is not part of text().
    // Searching with rfind from position 0 tests only how the displayed string begins.
    EXPECT_EQ(w.field->textComponent->str().rfind("メダル王かな", 0), 0u);
    w.field->Type("<size=90>");  // shown as typed, and cut at the eight-character limit
    // Four characters were there and four more fit, so "<siz" is kept. The limit counts characters
    // and not bytes: the first four take three bytes each in UTF-8.
    EXPECT_EQ(w.field->text(), "メダル王<siz");
    // With rich text off, a typed tag cannot change how the field is drawn.
    EXPECT_FALSE(w.field->textComponent->richText);
    w.field->Backspace();
    w.field->Backspace();
    EXPECT_EQ(w.field->text(), "メダル王<s");

    ASSERT_TRUE(UiTestDriver::Press(engine(), "MainWindow/OkButton").clicked);
    EXPECT_EQ(InputField::focused(), nullptr);
    fixture.StepFrames(5);
    EXPECT_EQ(scale(), Vec3{0.0f});
    // Composing leaves no entry, each Backspace leaves one, and editing ends before the close clip
    // does.
    const std::vector<std::string> expected{"shown",          "changed:メダル王", "changed:メダル王<siz",
                                            "changed:メダル王<si", "changed:メダル王<s", "end:メダル王<s",
                                            "closed"};
    EXPECT_EQ(w.events, expected);
}

TEST_F(WindowFlow, PressingElsewhereOrLockingTheFieldEndsEditing) {
    // Unlocked by hand, since this test does not play the show clip.
    w.field->interactable = true;
    ASSERT_TRUE(UiTestDriver::Press(engine(), "MainWindow/NameField").clicked);
    w.field->Type("a");
    UiTestDriver::Press(engine(), "Canvas/Elsewhere");
    EXPECT_EQ(InputField::focused(), nullptr);
    UiTestDriver::Press(engine(), "MainWindow/NameField");
    ASSERT_EQ(InputField::focused(), w.field);
    // Locking does not need a press to end the editing; it takes effect within the next frame.
    w.field->interactable = false;
    fixture.StepFrames(1);
    EXPECT_EQ(InputField::focused(), nullptr);
    // The text stayed "a" through the second focus, so both ways of ending report the same string.
    EXPECT_EQ(std::count(w.events.begin(), w.events.end(), "end:a"), 2);
}

}  // namespace
}  // namespace medal
