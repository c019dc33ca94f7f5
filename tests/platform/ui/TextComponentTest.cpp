/*
 * Checks text components through the quads they add to the canvas's draw list, where one quad
 * stands for one visible character. The first tests build a bare scene and read the list straight
 * after a change. The effect tests run inside an engine fixture, because an effect advances with
 * frames of 1/30 s; they start, hold and resume it and count the quads in between.
 */
#include <gtest/gtest.h>

#include <array>

#include "platform/EngineFixture.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"

namespace medal {
namespace {

TEST(TextComponent, ShowsCharacterCodesWithoutAString) {
    Scene scene(0, "Text");
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    Text& counter = UiFactory::CreateText(canvas.gameObject(), "HaveMedal", UiRectSpec::At({0, 0}, {300, 60}), "", 40);
    scene.BirthPending();
    const std::array<int, 4> digits{'0', '0', '0', '7'};
    counter.SetCharacters(digits);
    EXPECT_EQ(counter.str(), "0007");
    const std::array<int, 2> kana{0x679A, -1};  // 枚, and a code that is no character
    counter.SetCharacters(kana);
    // The three bytes are the UTF-8 form of U+FFFD, the replacement character. It still draws, so
    // the bad code keeps its place and two quads are expected.
    EXPECT_EQ(counter.str(), "枚\xEF\xBF\xBD");
    EXPECT_EQ(canvas.drawList().quads.size(), 2u);
    for (const UiQuad& q : canvas.drawList().quads) EXPECT_EQ(q.texture, &FontLibrary::I().atlas().bitmap());
}

TEST(TextComponent, ScalesWithItsWindowAndFollowsItsColour) {
    Scene scene(0, "Text");
    Canvas& canvas = UiFactory::CreateCanvas(scene, "Canvas");
    RectTransform& window = UiFactory::CreateRect(canvas.gameObject(), "MainWindow", UiRectSpec::At({0, 0}, {600, 400}));
    Text& text = UiFactory::CreateText(window.gameObject(), "Message", UiRectSpec::Fill(), "JACKPOT", 80);
    scene.BirthPending();
    // Measures from the first quad's left edge to the last one's right, which is the text's width
    // only while it stays on one line. The list is fetched anew on each call so that a change of
    // scale shows.
    const auto width = [&] {
        const auto& q = canvas.drawList().quads;
        return q.back().max.x - q.front().min.x;
    };
    const float full = width();
    window.transform().localScale = Vec3{0.5f};
    EXPECT_NEAR(width(), full * 0.5f, 0.5f);
    text.color = Color{1, 0, 0, 1};
    EXPECT_EQ(canvas.drawList().quads.front().color, text.color);
}

class TextEffects : public ::testing::Test {
protected:
    // The builder runs while fixture is being constructed. Were fixture declared above the
    // pointers, their nullptr initialisers would run afterwards and wipe what the builder stored.
    TextEffects()
        : fixture([this](Scene& s) {
              canvas = &UiFactory::CreateCanvas(s, "Canvas");
              text = &UiFactory::CreateText(canvas->gameObject(), "Banner", UiRectSpec::Fill(), "CLUN\nCHANCE", 80);
              effect = &text->gameObject().AddComponent<TextEffect>();
              effect->kind = TextEffectKind::Typewriter;
              // Character n, counted from 0, starts at n * 0.1 s. The two lines hold 4 + 6 = 10
              // visible characters, and the line break takes neither a quad nor a turn.
              effect->charDelay = 0.1f;
              effect->charDuration = 0.1f;
              effect->onFinished.AddListener([this] { ++finished; });
          }) {
        fixture.StepFrames(1);
    }
    std::size_t Drawn() {
        return canvas->drawList().quads.size();
    }
    Canvas* canvas = nullptr;
    Text* text = nullptr;
    TextEffect* effect = nullptr;
    int finished = 0;
    testing::EngineFixture fixture;  // last: its builder fills the members above
};

TEST_F(TextEffects, PlayRevealsCharactersInTurnAndReportsTheEnd) {
    EXPECT_EQ(Drawn(), 10u);  // never played: the whole text shows
    effect->Play();
    EXPECT_EQ(Drawn(), 1u);
    fixture.StepFrames(9);  // 0.3 s: four characters have started
    // Characters have started at 0, 0.1, 0.2 and 0.3 s.
    EXPECT_EQ(Drawn(), 4u);
    EXPECT_TRUE(effect->isPlaying());
    // The last character starts at 0.9 s and takes 0.1 s.
    EXPECT_FLOAT_EQ(effect->duration(), 1.0f);
    fixture.StepFrames(30);
    EXPECT_EQ(Drawn(), 10u);
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_EQ(finished, 1);
}

TEST_F(TextEffects, ResetHoldsAtTheStartAndContinueCarriesOn) {
    effect->Play();
    fixture.StepFrames(9);
    effect->Pause();
    fixture.StepFrames(9);
    EXPECT_EQ(Drawn(), 4u);
    effect->Continue();
    fixture.StepFrames(3);
    // The paused frames did not count: 0.3 s plus 3 frames is 0.4 s, when the fifth character
    // starts.
    EXPECT_EQ(Drawn(), 5u);
    effect->Reset();
    fixture.StepFrames(9);
    EXPECT_EQ(Drawn(), 1u);  // the first character starts at once
    EXPECT_FALSE(effect->isPlaying());
    effect->Continue();
    fixture.StepFrames(40);
    EXPECT_EQ(Drawn(), 10u);
    // The first run was reset before its end, so just the second one reports.
    EXPECT_EQ(finished, 1);
    effect->Continue();  // nothing left to continue
    EXPECT_FALSE(effect->isPlaying());
}

TEST_F(TextEffects, PopGrowsEachCharacterAboutItsCentre) {
    effect->kind = TextEffectKind::Pop;
    effect->Play();
    fixture.StepFrames(1);  // 1/30 s: the first character a third of the way in
    const TextLayout& layout = text->Layout();
    // The layout keeps the full-size quads while the effect changes the drawn ones, so the two can
    // be compared character by character.
    const GlyphQuad& laid = layout.quads().front();
    const UiQuad& drawn = canvas->drawList().quads.front();
    const float laidWidth = laid.max.x - laid.min.x;
    const float drawnWidth = drawn.max.x - drawn.min.x;
    EXPECT_GT(drawnWidth, 0.0f);
    EXPECT_LT(drawnWidth, laidWidth);
    EXPECT_NEAR((drawn.min.x + drawn.max.x) * 0.5f, (laid.min.x + laid.max.x) * 0.5f, 1e-3f);
}

}  // namespace
}  // namespace medal
