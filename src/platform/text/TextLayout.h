#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/text/GlyphAtlas.h"
#include "platform/text/GlyphQuad.h"
#include "platform/text/StyledChar.h"
#include "platform/text/TextFormat.h"

namespace medal {

// Turns a string into glyph quads: tags read, glyphs found (with fallback) and rasterised into the
// shared atlas, lines broken and aligned. All buffers belong to the layout and keep their
// capacity, so laying out a counter every frame allocates nothing once its glyphs are in the atlas.
class TextLayout {
public:
    void Build(std::string_view utf8, const TextFormat& format);

    const std::vector<GlyphQuad>& quads() const { return quads_; }
    // Width of the widest line and height of all lines: the size the text would like.
    Vec2 preferredSize() const { return preferredSize_; }
    int lineCount() const { return static_cast<int>(lines_.size()); }
    // Characters a text effect steps through: all but line breaks.
    int effectCharCount() const { return effectChars_; }
    // The atlas generation the quads were made for; a different one means build again.
    std::uint32_t atlasGeneration() const { return generation_; }

private:
    enum Layer { Glow, Outline, Face, LayerCount };
    struct CharInfo {
        float advance = 0.0f;
        float unitsPerPixel = 0.0f;
        const AtlasGlyph* layer[LayerCount] = {};
        int effectIndex = 0;
    };
    struct Line {
        int begin, end;  // characters [begin, end)
        float width, ascent, height, gap;
    };

    void Measure(const TextFormat& format);
    void BreakLines(const TextFormat& format);
    void AddLine(const TextFormat& format, int begin, int end, float emptySize);
    void Place(const TextFormat& format);

    std::vector<StyledChar> chars_;
    std::vector<CharInfo> info_;
    std::vector<Line> lines_;
    std::vector<GlyphQuad> quads_;
    Vec2 preferredSize_{0.0f};
    int effectChars_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace medal
