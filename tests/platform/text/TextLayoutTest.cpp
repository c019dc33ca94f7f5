#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"
#include "platform/text/Utf8.h"

namespace medal {
namespace {

struct Bounds {
    Vec2 min{1e9f};
    Vec2 max{-1e9f};
};

Bounds Ink(const TextLayout& layout, int charIndex = -1) {
    Bounds b;
    for (const GlyphQuad& q : layout.quads()) {
        if (charIndex >= 0 && q.charIndex != charIndex) continue;
        b.min = glm::min(b.min, q.min);
        b.max = glm::max(b.max, q.max);
    }
    return b;
}

TextFormat Format(Vec2 box, TextAnchor alignment) {
    TextFormat f;
    f.font = &FontLibrary::I().Get("Bebas Neue");
    f.size = 60.0f;
    f.box = box;
    f.alignment = alignment;
    return f;
}

struct AnchorCase {
    TextAnchor anchor;
    Vec2 inkCorner;  // where the ink's bottom-left lies in the room left free, as fractions
};

class TextAlignment : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(TextAlignment, PlacesTheLineInItsBox) {
    const Vec2 box{600.0f, 400.0f};
    TextLayout layout;
    const TextFormat f = Format(box, GetParam().anchor);
    layout.Build("HH", f);
    const Bounds ink = Ink(layout);
    const Vec2 inkSize = ink.max - ink.min;
    const Vec2 free = box - inkSize;
    const Vec2 expectedMin = free * GetParam().inkCorner;
    // The line box, not the ink, is aligned: the ink keeps the font's side bearings and the room
    // above capitals and below the baseline.
    EXPECT_NEAR(ink.min.x, expectedMin.x, f.size * 0.1f);
    EXPECT_NEAR(ink.min.y, expectedMin.y, f.size * 0.3f);
}

INSTANTIATE_TEST_SUITE_P(
    Anchors, TextAlignment,
    ::testing::Values(AnchorCase{TextAnchor::UpperLeft, {0.0f, 1.0f}},
                      AnchorCase{TextAnchor::UpperCenter, {0.5f, 1.0f}},
                      AnchorCase{TextAnchor::MiddleCenter, {0.5f, 0.5f}},
                      AnchorCase{TextAnchor::MiddleRight, {1.0f, 0.5f}},
                      AnchorCase{TextAnchor::LowerLeft, {0.0f, 0.0f}},
                      AnchorCase{TextAnchor::LowerRight, {1.0f, 0.0f}}));

TEST(TextLayoutLines, LineBreaksStackLinesAndSizeTagsChangeGlyphs) {
    TextLayout layout;
    TextFormat f = Format({600.0f, 600.0f}, TextAnchor::UpperCenter);
    layout.Build("SUPER\nJACKPOT\nCHANCE", f);
    EXPECT_EQ(layout.lineCount(), 3);
    EXPECT_EQ(layout.effectCharCount(), 18);
    const float lineHeight = f.font->lineHeight() * f.size;
    EXPECT_NEAR(layout.preferredSize().y, 3 * std::max(lineHeight, (f.font->ascender() + f.font->descender()) * f.size), 0.5f);
    // Each line sits below the one before it.
    EXPECT_GT(Ink(layout, 0).min.y, Ink(layout, 5).max.y);
    EXPECT_GT(Ink(layout, 5).min.y, Ink(layout, 12).max.y);

    layout.Build("7\n<size=150>W</size>", f);
    const float small = Ink(layout, 0).max.y - Ink(layout, 0).min.y;
    const float big = Ink(layout, 1).max.y - Ink(layout, 1).min.y;
    EXPECT_NEAR(big / small, 150.0f / 60.0f, 0.3f);
}

TEST(TextLayoutLines, WrapsAtSpacesAndBetweenJapaneseCharacters) {
    TextLayout layout;
    TextFormat f = Format({200.0f, 600.0f}, TextAnchor::UpperLeft);
    f.font = &FontLibrary::I().fallback();
    f.size = 30.0f;
    layout.Build("word word word word", f);
    // Half-width Latin of the Japanese face: two words and their space fit in 200 units.
    EXPECT_EQ(layout.lineCount(), 2);
    for (const GlyphQuad& q : layout.quads()) EXPECT_LE(q.max.x, f.box.x + 2.0f);

    // Six characters of 30 units fit in 200; the full stop, seventh, may not begin a line, so the
    // character before it moves down with it.
    layout.Build("国国国国国国。国国国", f);
    EXPECT_EQ(layout.lineCount(), 2);
    const float firstLine = Ink(layout, 0).min.y;
    EXPECT_NEAR(Ink(layout, 4).min.y, firstLine, 1.0f);
    EXPECT_LT(Ink(layout, 5).max.y, firstLine);
    EXPECT_LT(Ink(layout, 6).max.y, firstLine);
    EXPECT_NEAR(Ink(layout, 5).min.x, 0.0f, 3.0f);

    f.wrap = false;
    layout.Build("word word word word", f);
    EXPECT_EQ(layout.lineCount(), 1);
    EXPECT_GT(layout.preferredSize().x, f.box.x);
}

TEST(TextLayoutAtlas, GlyphsAreRasterisedOnceAndLooksAddLayers) {
    GlyphAtlas& atlas = FontLibrary::I().atlas();
    atlas.Clear();  // the atlas lives as long as the process: an earlier run may hold these glyphs
    TextLayout layout;
    TextFormat f = Format({600.0f, 200.0f}, TextAnchor::MiddleCenter);
    f.size = 47.0f;
    layout.Build("ABC", f);
    const auto version = atlas.bitmap().version;
    const auto glyphs = atlas.glyphCount();
    layout.Build("CAB", f);
    EXPECT_EQ(atlas.bitmap().version, version);
    EXPECT_EQ(atlas.glyphCount(), glyphs);
    EXPECT_EQ(layout.quads().size(), 3u);

    f.look.outlineWidth = 3.0f;
    f.look.glowWidth = 6.0f;
    f.look.glowColor = Color{1.0f, 0.9f, 0.2f, 0.8f};
    layout.Build("CAB", f);
    EXPECT_EQ(layout.quads().size(), 9u);
    EXPECT_GT(atlas.bitmap().version, version);
    // Glows of all characters first, then outlines, then faces, each wider than the next.
    const GlyphQuad& glow = layout.quads()[0];
    const GlyphQuad& outline = layout.quads()[3];
    const GlyphQuad& face = layout.quads()[6];
    EXPECT_EQ(glow.charIndex, face.charIndex);
    EXPECT_EQ(outline.charIndex, face.charIndex);
    EXPECT_EQ(face.color, f.color);
    EXPECT_EQ(outline.color, f.look.outlineColor);
    EXPECT_LT(glow.min.x, outline.min.x);
    EXPECT_LT(outline.min.x, face.min.x);
}

TEST(TextLayoutAtlas, AFullAtlasIsClearedAndTheTextStillComplete) {
    GlyphAtlas& atlas = FontLibrary::I().atlas();
    // The atlas lives as long as the process: start it empty, so that the glyphs below fill it
    // however many tests drew before.
    atlas.Clear();
    const auto generation = atlas.generation();
    TextLayout layout;
    TextFormat f = Format({0.0f, 0.0f}, TextAnchor::UpperLeft);
    f.font = &FontLibrary::I().fallback();
    f.size = 256.0f;
    std::string text;
    for (char32_t c = U'一'; c < U'一' + 120; ++c) Utf8::Append(text, c);
    for (int round = 0; round < 3; ++round) {
        atlas.BeginFrame();
        layout.Build(text, f);
        text.clear();
        for (char32_t c = U'丁' + round * 40; c < U'丁' + round * 40 + 40; ++c) Utf8::Append(text, c);
    }
    EXPECT_NE(atlas.generation(), generation);
    EXPECT_EQ(layout.atlasGeneration(), atlas.generation());
    EXPECT_EQ(layout.quads().size(), 40u);
    for (const GlyphQuad& q : layout.quads()) {
        EXPECT_GE(q.uvMin.y, 0.0f);
        EXPECT_LE(q.uvMax.y, 1.0f);
    }
}

}  // namespace
}  // namespace medal
