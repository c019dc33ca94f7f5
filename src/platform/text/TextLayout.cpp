/*
 * Turns a string and its format into coloured quads in four steps that depend on their order:
 * parse into characters, measure them, break them into lines, place the quads. Measuring fills a
 * list that matches the characters index for index and points at glyphs in the shared atlas;
 * breaking lines needs only the advances, and placing follows the pointers. Clearing the atlas
 * voids those pointers, so they serve within one build, while the quads hold their own
 * coordinates.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Font.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/RichTextParser.h"
#include "platform/text/TextSettings.h"

namespace medal {

namespace {

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Japanese and Chinese lines may break between any two characters.
bool IsWide(char32_t c) {
    // The ranges take in Hangul and the full-width forms as well, and everything from 0x20000 up.
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF) || c >= 0x20000;
}

// Closing marks and small kana never start a line in Japanese typesetting.
bool MayNotStartLine(char32_t c) {
    static constexpr char32_t kNoStart[] = U"、。，．・：；？！ー）」』】〕〉》!?,.)]}"
                                           U"ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮ";
    // Leaving out the last element skips the literal's terminating zero, so a character of code 0
    // does not match.
    return std::find(std::begin(kNoStart), std::end(kNoStart) - 1, c) != std::end(kNoStart) - 1;
}

// Snaps to quarter pixels: 3.1 is 12.4 steps, rounded to 12, which gives 3.0. The cap of 31 is 124
// steps and so fits the 7 bits the atlas key has for a width.
float RoundStroke(float pixels) {
    const float steps = std::round(pixels / TextSettings::kStrokeStep);
    return std::clamp(steps * TextSettings::kStrokeStep, 0.0f, 31.0f);
}

}  // namespace

void TextLayout::Build(std::string_view utf8, const TextFormat& format) {
    RichTextParser::Parse(utf8, format.size, format.color, format.richText, chars_);
    GlyphAtlas& atlas = FontLibrary::I().atlas();
    // A full atlas is cleared while glyphs are fetched, which voids those fetched before it; one
    // more pass then finds them all in the fresh atlas.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // Read before measuring, so that any growing or clearing during the pass shows as a
        // difference afterwards.
        generation_ = atlas.generation();
        Measure(format);
        if (atlas.generation() == generation_) break;
    }
    BreakLines(format);
    Place(format);
}

// Adds exactly one entry per character, even for those that draw nothing, because later steps
// index info_ and chars_ together. Line breaks get no effect number: in "a\nb" the letters are 0
// and 1.
void TextLayout::Measure(const TextFormat& format) {
    FontLibrary& library = FontLibrary::I();
    const Font& font = format.font ? *format.font : library.fallback();
    const float rasterScale = library.rasterScale();
    info_.clear();
    effectChars_ = 0;
    for (const StyledChar& c : chars_) {
        CharInfo info;
        if (c.code == '\n') {
            info_.push_back(info);
            continue;
        }
        info.effectIndex = effectChars_++;
        const bool tab = c.code == '\t';
        const int pixelSize = std::clamp(static_cast<int>(std::lround(c.size * rasterScale)), 0,
                                         TextSettings::kMaxPixelSize);
        const GlyphRef ref = font.Resolve(tab ? U' ' : c.code);
        // Other control characters take no room and draw nothing.
        if ((c.code < 0x20 && !tab) || pixelSize == 0 || !ref.face) {
            info_.push_back(info);
            continue;
        }
        // Converts atlas pixels back to design units. Size 32 at scale 1.5 is rasterised at 48
        // pixels, so k is 0.667; size 300 at scale 1 is capped at 256 pixels and k of about 1.17
        // stretches it. The check above keeps the divisor from being 0.
        const float k = c.size / static_cast<float>(pixelSize);
        info.unitsPerPixel = k;
        GlyphAtlas& atlas = library.atlas();
        const AtlasGlyph* face = atlas.Get(*ref.face, ref.faceId, ref.glyph, pixelSize, 0.0f, 0.0f);
        if (face) info.advance = face->advance * k * (tab ? TextSettings::kTabSpaces : 1);
        if (!tab) {
            info.layer[Face] = face;
            const TextLook& look = format.look;
            if (look.outlineWidth > 0.0f && look.outlineColor.a > 0.0f)
                info.layer[Outline] = atlas.Get(*ref.face, ref.faceId, ref.glyph, pixelSize,
                                                RoundStroke(look.outlineWidth / k), 0.0f);
            if (look.glowWidth > 0.0f && look.glowColor.a > 0.0f) {
                // The glow width is shared equally between stroke and blur: 8 pixels become a
                // stroke of 4 and a blur of 4.
                const float half = RoundStroke(0.5f * look.glowWidth / k);
                info.layer[Glow] = atlas.Get(*ref.face, ref.faceId, ref.glyph, pixelSize, half, half);
            }
        }
        info_.push_back(info);
    }
}

// The largest character sets the line's size; emptySize counts only when the range is empty.
// Trailing spaces stay in the range but not in the width, so they do not shift centred or
// right-aligned text.
void TextLayout::AddLine(const TextFormat& format, int begin, int end, float emptySize) {
    const Font& font = format.font ? *format.font : FontLibrary::I().fallback();
    float size = 0.0f;
    for (int i = begin; i < end; ++i) size = std::max(size, chars_[i].size);
    if (begin == end) size = emptySize;
    int last = end;
    while (last > begin && IsSpace(chars_[last - 1].code)) --last;
    float width = 0.0f;
    for (int i = begin; i < last; ++i) width += info_[i].advance;
    const float ascent = font.ascender() * size;
    // Taking the larger value keeps the gap from going negative. With ascender 0.9, descender 0.3,
    // line height 1.4 and size 10, the ascent is 9, the height 14 and the gap 2.
    const float height = std::max(font.lineHeight(), font.ascender() + font.descender()) * size;
    const float gap = height - ascent - font.descender() * size;
    lines_.push_back(Line{begin, end, width, ascent, height, gap});
}

void TextLayout::BreakLines(const TextFormat& format) {
    lines_.clear();
    const int count = static_cast<int>(chars_.size());
    const bool wrap = format.wrap && format.box.x > 0.0f;
    // Reads the character before i, so i must be at least 1. A break never falls before a space,
    // which leaves a run of spaces at the end of its line.
    const auto breakBefore = [this](int i) {
        const char32_t prev = chars_[i - 1].code;
        const char32_t here = chars_[i].code;
        if (IsSpace(here)) return false;
        return IsSpace(prev) || ((IsWide(here) || IsWide(prev)) && !MayNotStartLine(here));
    };
    int begin = 0;
    int lastBreak = -1;
    float x = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (chars_[i].code == '\n') {
            AddLine(format, begin, i, chars_[i].size);
            begin = i + 1;
            lastBreak = -1;
            x = 0.0f;
            continue;
        }
        if (i > begin && breakBefore(i)) lastBreak = i;
        const float advance = info_[i].advance;
        // Spaces may hang over the edge. Requiring i > begin gives every wrapped line at least one
        // character, even one wider than the box.
        if (wrap && i > begin && !IsSpace(chars_[i].code) && x + advance > format.box.x) {
            // Break at the last opportunity on this line, or mid-word when a word fills a line.
            const int at = lastBreak > begin ? lastBreak : i;
            AddLine(format, begin, at, chars_[i].size);
            begin = at;
            lastBreak = -1;
            x = 0.0f;
            // Characters between the break and i move to the new line, so their advances are
            // counted again. With a box of 50 and advances of 10, "abc defg" overflows at 'e',
            // breaks before 'd' and restarts with x at 10.
            for (int j = begin; j < i; ++j) x += info_[j].advance;
        }
        x += advance;
    }
    // Runs even when nothing is left, so an empty text has one line and a final line break adds an
    // empty one, both at the format's size.
    AddLine(format, begin, count, format.size);
}

void TextLayout::Place(const TextFormat& format) {
    quads_.clear();
    float total = 0.0f;
    preferredSize_ = Vec2{0.0f};
    for (const Line& line : lines_) {
        total += line.height * format.lineSpacing;
        preferredSize_.x = std::max(preferredSize_.x, line.width);
    }
    preferredSize_.y = total;

    // Relies on the order of the TextAnchor values: MiddleRight is 5, which gives column 2 and row
    // 1.
    const int column = static_cast<int>(format.alignment) % 3;
    const int row = static_cast<int>(format.alignment) / 3;
    // Heights count up from the bottom of the box. With a box 100 high and lines totalling 40, the
    // text's top edge lies at 100, 70 or 40.
    const float top = row == 0 ? format.box.y : row == 1 ? (format.box.y + total) * 0.5f : total;
    const Bitmap& bitmap = FontLibrary::I().atlas().bitmap();
    // Must be read after measuring, since fetching glyphs can make the bitmap taller.
    const Vec2 atlasSize{static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)};

    // Glow of every character first, then outlines, then faces, so no outline covers a neighbour.
    for (int layer = Glow; layer < LayerCount; ++layer) {
        float lineTop = top;
        for (const Line& line : lines_) {
            // Half of the gap goes above the ascent and the other half stays below the descender.
            const float baseline = lineTop - line.gap * 0.5f - line.ascent;
            lineTop -= line.height * format.lineSpacing;
            float pen = column == 0 ? 0.0f : column == 1 ? (format.box.x - line.width) * 0.5f
                                                         : format.box.x - line.width;
            for (int i = line.begin; i < line.end; ++i) {
                const CharInfo& info = info_[i];
                const AtlasGlyph* g = info.layer[layer];
                if (g && g->width > 0) {
                    const float k = info.unitsPerPixel;
                    GlyphQuad q;
                    // `top` is measured up from the baseline, so a glyph with top 20 and height 26
                    // reaches 6 pixels below it.
                    q.min = Vec2{pen + g->left * k, baseline + (g->top - g->height) * k};
                    q.max = q.min + Vec2{g->width * k, g->height * k};
                    // Atlas rows count down while v counts up, so the rectangle is flipped: y 1
                    // and height 30 in an atlas 256 high give v from 225 / 256 to 255 / 256.
                    q.uvMin = Vec2{g->x, atlasSize.y - (g->y + g->height)} / atlasSize;
                    q.uvMax = Vec2{g->x + g->width, atlasSize.y - g->y} / atlasSize;
                    const Color& own = chars_[i].color;
                    // Only the face takes the character's own colour; outline and glow take just
                    // its alpha, so they fade with it but keep the look's colour.
                    q.color = layer == Face      ? own * format.look.faceColor
                              : layer == Outline ? Color{Vec3(format.look.outlineColor),
                                                         format.look.outlineColor.a * own.a}
                                                 : Color{Vec3(format.look.glowColor),
                                                         format.look.glowColor.a * own.a};
                    q.charIndex = info.effectIndex;
                    quads_.push_back(q);
                }
                // Moves on for characters without a quad too, which is how spaces and tabs leave
                // their room.
                pen += info.advance;
            }
        }
    }
}

}  // namespace medal
