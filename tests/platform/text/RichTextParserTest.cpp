/*
 * Checks how text with size and colour tags becomes a list of characters, each with its own size
 * and colour. Parse gets the text, a base size, a base colour and a switch for tags, and fills the
 * output list. The helpers turn that list back into a string and a list of sizes, so a case can
 * state what is visible and how large. Anything that is not a valid tag must come out as ordinary
 * characters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/text/RichTextParser.h"
#include "platform/text/Utf8.h"

namespace medal {
namespace {

constexpr float kBase = 40.0f;
const Color kWhite{1.0f};

// Encodes the code points as UTF-8 again, so the result compares directly with a literal. An
// invalid input byte shows up as the replacement character U+FFFD.
std::string Shown(const std::vector<StyledChar>& chars) {
    std::string s;
    for (const StyledChar& c : chars) Utf8::Append(s, c.code);
    return s;
}

std::vector<float> Sizes(const std::vector<StyledChar>& chars) {
    std::vector<float> sizes;
    for (const StyledChar& c : chars) sizes.push_back(c.size);
    return sizes;
}

// One input with the text expected to remain visible and one size per visible character, counted
// in code points rather than bytes.
struct TagCase {
    const char* input;
    const char* shown;
    std::vector<float> sizes;  // empty: every character at the base size
};

class RichTextTags : public ::testing::TestWithParam<TagCase> {};

TEST_P(RichTextTags, ShowsTextAndSizes) {
    const TagCase& c = GetParam();
    std::vector<StyledChar> out;
    RichTextParser::Parse(c.input, kBase, kWhite, true, out);
    EXPECT_EQ(Shown(out), c.shown);
    // The default list takes its length from the output itself, so in those cases only the
    // comparison of the text above catches a lost or extra character.
    const std::vector<float> expected =
        c.sizes.empty() ? std::vector<float>(out.size(), kBase) : c.sizes;
    EXPECT_EQ(Sizes(out), expected);
}

// With the base size 40, 50% inside a size of 20 gives 40 * 0.5 = 20, not 10. In "<<size=20>x" the
// first bracket is text and the second opens a tag. The cut-off sequence of two bytes gives two
// replacement characters, one per byte. The literal "\xff" "a" is split because a hex escape would
// otherwise take the "a" as another digit.
INSTANTIATE_TEST_SUITE_P(
    Parse, RichTextTags,
    ::testing::Values(
        TagCase{"12\n<size=125>WIN</size>", "12\nWIN", {40, 40, 40, 125, 125, 125}},
        TagCase{"a<size=10><size=30>b</size>c</size>d", "abcd", {40, 30, 10, 40}},
        // Percentages are of the text's own size even inside another size tag.
        TagCase{"<size=20><size=50%>x</size></size>", "x", {20}},
        TagCase{"<size=12.5>x", "x", {12.5f}},  // left open: runs to the end
        TagCase{"<SIZE=\"30\">x</Size>y", "xy", {30, 40}},
        // Not tags of ours, or tags that cannot be read: shown as the text they are.
        TagCase{"<b>bold</b>", "<b>bold</b>", {}},
        TagCase{"<size=abc>x", "<size=abc>x", {}},
        TagCase{"<size=-3>x", "<size=-3>x", {}},
        TagCase{"<size=>x", "<size=>x", {}},
        TagCase{"</size>x", "</size>x", {}},
        TagCase{"</color>x", "</color>x", {}},
        TagCase{"<size=12", "<size=12", {}},
        TagCase{"a<>b", "a<>b", {}},
        TagCase{"<<size=20>x", "<x", {40, 20}},
        TagCase{"<color=nosuch>x", "<color=nosuch>x", {}},
        TagCase{"<color=#12345>x", "<color=#12345>x", {}},
        TagCase{"<size=20\n>x", "<size=20\n>x", {}},
        TagCase{"\xff" "a", "\xEF\xBF\xBD" "a", {}},
        TagCase{"\xE6\x9E", "\xEF\xBF\xBD\xEF\xBF\xBD", {}},
        TagCase{"メダル<size=20>枚</size>", "メダル枚", {40, 40, 40, 20}}));

TEST(RichTextColors, NamedHexAndOverlappingTags) {
    std::vector<StyledChar> out;
    // The half-transparent base shows that a tag's alpha is multiplied by the base alpha instead
    // of replacing it: red is opaque, yet comes out at 0.5.
    const Color base{1.0f, 1.0f, 1.0f, 0.5f};
    RichTextParser::Parse("<size=9><color=red>a</size>b</color><color=#00FF0080>c</color>d", kBase,
                          base, true, out);
    ASSERT_EQ(Shown(out), "abcd");
    EXPECT_EQ(out[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(out[0].size, 9.0f);
    // Size and colour close independently, so the colour outlives the size tag it was inside.
    EXPECT_EQ(out[1].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(out[1].size, kBase);
    EXPECT_NEAR(out[2].color.g, 1.0f, 1e-6f);
    // The last hex pair, 80, is 128 of 255, so the alpha is 0.5 * 128 / 255, about 0.251.
    EXPECT_NEAR(out[2].color.a, 0.5f * 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(out[3].color, base);
}

TEST(RichTextColors, PlainTextKeepsTags) {
    std::vector<StyledChar> out;
    // With the tag switch off, even a well-formed tag stays in the text.
    RichTextParser::Parse("<color=red>x</color>", kBase, kWhite, false, out);
    EXPECT_EQ(Shown(out), "<color=red>x</color>");
}

TEST(RichTextColors, NestingDeeperThanTheLimitShowsAsText) {
    std::string input;
    // Opens one tag more than the limit, with sizes 1, 2, 3 and so on, so that a character's size
    // tells which tag is in force.
    for (int i = 0; i <= RichTextParser::kMaxDepth; ++i) input += "<size=" + std::to_string(i + 1) + ">";
    input += "x";
    std::vector<StyledChar> out;
    RichTextParser::Parse(input, kBase, kWhite, true, out);
    // Only the last tag is over the limit, so it alone appears as text, followed by the x.
    const std::string overflow = "<size=" + std::to_string(RichTextParser::kMaxDepth + 1) + ">x";
    EXPECT_EQ(Shown(out), overflow);
    // The x keeps the size of the deepest accepted tag, which equals the limit: the refused tag
    // changed nothing.
    EXPECT_EQ(out.back().size, static_cast<float>(RichTextParser::kMaxDepth));
}

}  // namespace
}  // namespace medal
