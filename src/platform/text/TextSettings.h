#pragma once

namespace medal {

// Tuning numbers of font discovery, glyph rasterising and the shared glyph atlas.
struct TextSettings {
    // fontconfig family of the face every font falls back to for glyphs it lacks (Japanese).
    static constexpr const char* kFallbackFamily = "IPAGothic";
    // Further faces of fontconfig's sorted list tried after the fallback face: enough for stray
    // symbols, few enough that a missing glyph does not open every font on the machine.
    static constexpr int kMaxExtraFaces = 6;

    // Atlas pixels. Width is fixed so growing keeps every row where it was; 2048 x 2048 at one byte
    // a pixel is 4 MiB and holds the kana, the digits and the display sizes of a whole scene.
    static constexpr int kAtlasWidth = 2048;
    static constexpr int kAtlasInitialHeight = 256;
    static constexpr int kAtlasMaxHeight = 2048;
    // Empty pixels round each glyph so linear filtering never bleeds a neighbour in.
    static constexpr int kGlyphPadding = 1;

    // Largest glyph rasterised, in pixels; bigger texts scale this one up. Banners at 150 design
    // units stay sharp, and one glyph can never take a large part of the atlas.
    static constexpr int kMaxPixelSize = 256;
    // Outline and glow widths are rounded to this many pixels so that near-equal looks share glyphs.
    static constexpr float kStrokeStep = 0.25f;
    // Advance of a tab in spaces.
    static constexpr int kTabSpaces = 4;
};

}  // namespace medal
