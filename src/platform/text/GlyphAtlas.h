#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/text/FontFace.h"

namespace medal {

// Where one rasterised glyph lives in the atlas and how it sits against the pen, in pixels.
struct AtlasGlyph {
    int x = 0, y = 0, width = 0, height = 0;  // atlas rectangle, rows counted from the top
    int left = 0, top = 0;
    float advance = 0.0f;
};

// Every glyph of every font and size, packed into one 1-channel Bitmap that the renderer uploads
// once per change. Glyphs are kept for the life of the atlas; when it is full it is cleared and
// `generation` moves on, which tells every text to lay itself out again.
class GlyphAtlas {
public:
    GlyphAtlas();

    const Bitmap& bitmap() const { return bitmap_; }
    // Changes when rectangles handed out before are no longer valid (cleared or grown).
    std::uint32_t generation() const { return generation_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    // The glyph, rasterised on first use; nullptr when it cannot be made or does not fit.
    // `stroke` and `blur` are in pixels, already rounded to TextSettings::kStrokeStep.
    const AtlasGlyph* Get(FontFace& face, std::uint16_t faceId, unsigned glyph, int pixelSize,
                          float stroke, float blur);

    // Starts a new frame of drawing: the atlas may be cleared once per frame when full, never
    // twice, so a frame that needs more glyphs than fit draws some blank instead of thrashing.
    void BeginFrame() { clearedThisFrame_ = false; }
    void Clear();

private:
    struct Shelf {
        int y, height, used;
    };
    bool Place(int w, int h, int& x, int& y);
    bool Grow();

    Bitmap bitmap_;
    std::unordered_map<std::uint64_t, AtlasGlyph> glyphs_;
    std::vector<Shelf> shelves_;
    int nextShelfY_ = 0;
    std::uint32_t generation_ = 1;
    bool clearedThisFrame_ = false;
    bool warnedFull_ = false;
    GlyphImage scratch_;
};

}  // namespace medal
