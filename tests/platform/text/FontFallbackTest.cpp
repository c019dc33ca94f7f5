#include <gtest/gtest.h>

#include <string>

#include "platform/text/FontLibrary.h"
#include "platform/text/TextLayout.h"

namespace medal {
namespace {

TEST(FontFallback, CharactersMissingFromADisplayFaceComeFromTheJapaneseFace) {
    FontLibrary& fonts = FontLibrary::I();
    const Font& bebas = fonts.Get("Bebas Neue");
    ASSERT_FALSE(bebas.empty());
    EXPECT_EQ(bebas.family(), "Bebas Neue");
    const GlyphRef latin = bebas.Resolve(U'W');
    EXPECT_EQ(latin.face->family(), "Bebas Neue");
    EXPECT_NE(latin.glyph, 0u);
    // The display face has no kana: the glyph is found in the fallback face instead.
    EXPECT_EQ(bebas.chain().front().face->GlyphIndex(U'枚'), 0u);
    const GlyphRef kana = bebas.Resolve(U'枚');
    EXPECT_NE(kana.glyph, 0u);
    EXPECT_EQ(kana.face, fonts.fallback().chain().front().face);
    EXPECT_EQ(fonts.fallback().family(), "IPAGothic");
}

TEST(FontFallback, ACharacterNoFaceHasDrawsTheMissingGlyphBox) {
    const Font& comfortaa = FontLibrary::I().Get("Comfortaa");
    const GlyphRef none = comfortaa.Resolve(0x10FFFD);  // private use: in no installed face
    EXPECT_EQ(none.face, comfortaa.chain().front().face);
    EXPECT_EQ(none.glyph, 0u);

    TextLayout layout;
    TextFormat format;
    format.font = &comfortaa;
    format.size = 40;
    layout.Build("a\xF4\x8F\xBF\xBD" "b", format);
    EXPECT_EQ(layout.effectCharCount(), 3);
    EXPECT_GT(layout.preferredSize().x, 0.0f);
}

TEST(FontFallback, AMissingFamilyGetsOneMessageAndAnInstalledFace) {
    // The library lives as long as the process and reports a family once: a name new to it
    // on every run of this test.
    static int run = 0;
    const std::string family = "No Such Family Anywhere " + std::to_string(++run);
    ::testing::internal::CaptureStderr();
    const Font& font = FontLibrary::I().Get(family);
    const Font& again = FontLibrary::I().Get(family);
    const std::string messages = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(&font, &again);
    ASSERT_FALSE(font.empty());
    EXPECT_NE(font.family(), family);
    EXPECT_NE(messages.find("\"" + family + "\" is not installed"), std::string::npos);
    EXPECT_EQ(messages.find("is not installed"), messages.rfind("is not installed"));

    TextLayout layout;
    TextFormat format;
    format.font = &font;
    layout.Build("OK 枚", format);
    EXPECT_FALSE(layout.quads().empty());
}

}  // namespace
}  // namespace medal
