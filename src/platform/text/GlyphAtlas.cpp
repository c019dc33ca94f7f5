/*
 * Packs rasterised glyphs into horizontal shelves of one bitmap. A lookup goes by packed key; a
 * miss rasterises into the scratch image, finds a spot, copies the pixels in and stores the
 * rectangle under that key. When the shelves run out of room the bitmap doubles in height up to
 * its limit, and after that it is cleared, at most once between two BeginFrame calls. Growing and
 * clearing both raise the generation, while the bitmap's version also moves with each glyph copied
 * in.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/text/TextSettings.h"

namespace medal {

namespace {

// From the top bit down: 8 bits of face, 10 of pixel size, 7 of stroke, 7 of blur, 32 of glyph.
// Seven bits count 127 steps of 0.25, or 31.75 pixels; a wider stroke would wrap round and share
// the key of a thinner one.
std::uint64_t Key(std::uint16_t faceId, unsigned glyph, int pixelSize, float stroke, float blur) {
    const auto steps = [](float v) {
        return static_cast<std::uint64_t>(std::lround(v / TextSettings::kStrokeStep)) & 0x7F;
    };
    return (static_cast<std::uint64_t>(faceId & 0xFF) << 56) |
           (static_cast<std::uint64_t>(pixelSize & 0x3FF) << 46) | (steps(stroke) << 39) |
           (steps(blur) << 32) | glyph;
}

}  // namespace

GlyphAtlas::GlyphAtlas() {
    bitmap_.Resize(TextSettings::kAtlasWidth, TextSettings::kAtlasInitialHeight, 1);
}

void GlyphAtlas::Clear() {
    glyphs_.clear();
    shelves_.clear();
    nextShelfY_ = 0;
    std::fill(bitmap_.pixels.begin(), bitmap_.pixels.end(), 0);
    ++bitmap_.version;
    ++generation_;
}

bool GlyphAtlas::Grow() {
    if (bitmap_.height >= TextSettings::kAtlasMaxHeight) return false;
    const int height = std::min(bitmap_.height * 2, TextSettings::kAtlasMaxHeight);
    // Rows run top to bottom and the width is fixed, so new rows simply append.
    bitmap_.pixels.resize(static_cast<std::size_t>(bitmap_.width) * height, 0);
    bitmap_.height = height;
    ++bitmap_.version;
    // Texture coordinates are fractions of the height, so every laid-out text must redo them.
    ++generation_;
    return true;
}

// Takes the first shelf that suits, so one 40 high accepts heights 30 to 40, and otherwise opens a
// new shelf below the last. On false x and y are untouched, though the bitmap may have grown.
bool GlyphAtlas::Place(int w, int h, int& x, int& y) {
    if (w > bitmap_.width) return false;
    for (Shelf& shelf : shelves_) {
        // A shelf much taller than the glyph would waste its height; a small glyph opens its own.
        if (h <= shelf.height && h * 4 >= shelf.height * 3 && shelf.used + w <= bitmap_.width) {
            x = shelf.used;
            y = shelf.y;
            shelf.used += w;
            return true;
        }
    }
    while (nextShelfY_ + h > bitmap_.height)
        if (!Grow()) return false;
    shelves_.push_back(Shelf{nextShelfY_, h, w});
    x = 0;
    y = nextShelfY_;
    nextShelfY_ += h;
    return true;
}

const AtlasGlyph* GlyphAtlas::Get(FontFace& face, std::uint16_t faceId, unsigned glyph,
                                  int pixelSize, float stroke, float blur) {
    const std::uint64_t key = Key(faceId, glyph, pixelSize, stroke, blur);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
    // A failure is not stored, so the next request for the glyph tries again.
    if (!face.Rasterize(glyph, pixelSize, stroke, blur, scratch_)) return nullptr;

    const int pad = TextSettings::kGlyphPadding;
    AtlasGlyph placed;
    placed.width = scratch_.width;
    placed.height = scratch_.height;
    placed.left = scratch_.left;
    placed.top = scratch_.top;
    placed.advance = scratch_.advance;
    if (placed.width > 0 && placed.height > 0) {
        int x = 0, y = 0;
        if (!Place(placed.width + 2 * pad, placed.height + 2 * pad, x, y)) {
            if (clearedThisFrame_) {
                if (!warnedFull_)
                    std::fprintf(stderr, "medal: glyph atlas is full; some glyphs are not drawn\n");
                warnedFull_ = true;
                return nullptr;
            }
            // Voids every pointer returned earlier, including those the text being measured has
            // already gathered.
            Clear();
            clearedThisFrame_ = true;
            if (!Place(placed.width + 2 * pad, placed.height + 2 * pad, x, y)) return nullptr;
        }
        placed.x = x + pad;
        placed.y = y + pad;
        for (int row = 0; row < placed.height; ++row) {
            const std::uint8_t* src = scratch_.pixels.data() + row * placed.width;
            std::copy(src, src + placed.width,
                      bitmap_.pixels.data() + (placed.y + row) * bitmap_.width + placed.x);
        }
        ++bitmap_.version;
    }
    // An unordered_map does not move its elements when it rehashes, so the pointer holds until
    // Clear.
    return &glyphs_.emplace(key, placed).first->second;
}

}  // namespace medal
