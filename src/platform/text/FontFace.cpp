/*
 * Opens a font file on demand through FreeType and turns its glyphs into 8-bit coverage images.
 * Glyph lookup, metrics and Rasterize go through Open first, so an unreadable file yields glyph 0,
 * fixed metrics or false. Rasterize renders the filled glyph or its stroked border, copies the
 * bitmap with a margin as wide as the blur, and blurs that copy. The calls share one FT_Face and
 * its glyph slot, so they must not run at the same time on one face.
 */
#include "platform/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include FT_GLYPH_H
#include FT_STROKER_H

namespace medal {

namespace {

// Copies a FreeType 8-bit coverage bitmap into `out`, leaving `pad` empty pixels on every side.
void CopyBitmap(const FT_Bitmap& bitmap, int pad, GlyphImage& out) {
    // A 10 by 12 bitmap with pad 3 becomes a 16 by 18 image, its first pixel at column 3 of row 3.
    out.width = static_cast<int>(bitmap.width) + 2 * pad;
    out.height = static_cast<int>(bitmap.rows) + 2 * pad;
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (unsigned row = 0; row < bitmap.rows; ++row) {
        // Rows are found by pitch, which can be larger than the width when rows carry padding
        // bytes; only the width is copied.
        const unsigned char* src = bitmap.buffer + static_cast<std::ptrdiff_t>(row) * bitmap.pitch;
        std::uint8_t* dst = out.pixels.data() + (row + pad) * out.width + pad;
        std::copy(src, src + bitmap.width, dst);
    }
}

// Two passes of a box blur approximate a soft glow well enough for large display texts.
void BoxBlur(GlyphImage& image, int radius) {
    // Each pass averages along the rows into scratch, then down the columns back into the image.
    // With radius 2 the span is 5: in the first pass a lone 255 becomes 51 in five pixels of its
    // row, then 10 in each of the 25 pixels around it.
    const int w = image.width;
    const int h = image.height;
    std::vector<std::uint8_t> scratch(image.pixels.size());
    const int span = 2 * radius + 1;
    for (int pass = 0; pass < 2; ++pass) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    // Past an edge the border pixel is repeated, so each sum has exactly span
                    // samples and the average stays within 0 to 255.
                    const int sx = std::clamp(x + k, 0, w - 1);
                    sum += image.pixels[y * w + sx];
                }
                scratch[y * w + x] = static_cast<std::uint8_t>(sum / span);
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                int sum = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int sy = std::clamp(y + k, 0, h - 1);
                    sum += scratch[sy * w + x];
                }
                image.pixels[y * w + x] = static_cast<std::uint8_t>(sum / span);
            }
        }
    }
}

}  // namespace

FontFace::FontFace(FT_Library library, std::string path, int index, std::string family)
    : library_(library), path_(std::move(path)), index_(index), family_(std::move(family)) {}

FontFace::~FontFace() {
    if (face_) FT_Done_Face(face_);
}

bool FontFace::Open() {
    // A failed attempt counts as tried too, so a bad file is neither opened nor reported again.
    if (tried_) return face_ != nullptr;
    tried_ = true;
    if (FT_New_Face(library_, path_.c_str(), index_, &face_) != 0) {
        face_ = nullptr;
        std::fprintf(stderr, "medal: font file %s (%s) cannot be read; its glyphs are skipped\n",
                     path_.c_str(), family_.c_str());
        return false;
    }
    FT_Select_Charmap(face_, FT_ENCODING_UNICODE);
    return true;
}

unsigned FontFace::GlyphIndex(char32_t code) {
    if (!Open()) return 0;
    return FT_Get_Char_Index(face_, code);
}

float FontFace::ascender() {
    // The metrics are in font units, so 900 in an em of 1000 gives 0.9; the check avoids dividing
    // by zero.
    if (!Open() || face_->units_per_EM == 0) return 0.8f;
    return static_cast<float>(face_->ascender) / face_->units_per_EM;
}

float FontFace::descender() {
    if (!Open() || face_->units_per_EM == 0) return 0.2f;
    // FreeType counts depths below the baseline as negative: -200 in an em of 1000 gives 0.2.
    return -static_cast<float>(face_->descender) / face_->units_per_EM;
}

float FontFace::lineHeight() {
    if (!Open() || face_->units_per_EM == 0) return 1.0f;
    return static_cast<float>(face_->height) / face_->units_per_EM;
}

bool FontFace::Rasterize(unsigned glyph, int pixelSize, float strokePx, float blurPx,
                         GlyphImage& out) {
    if (!Open()) return false;
    // A width of 0 tells FreeType to use the height for both.
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSize)) != 0) return false;
    // Outlines only: embedded bitmaps of small sizes would not match the scaled look of the rest.
    if (FT_Load_Glyph(face_, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) return false;
    // The linear advance is 16.16 fixed point: 655360 means 10 pixels.
    out.advance = static_cast<float>(face_->glyph->linearHoriAdvance) / 65536.0f;

    // The rounded blur serves as both margin and radius: 2.5 gives 3, and anything under 0.5
    // leaves the image sharp.
    const int blur = static_cast<int>(std::lround(blurPx));
    if (strokePx <= 0.0f) {
        if (FT_Render_Glyph(face_->glyph, FT_RENDER_MODE_NORMAL) != 0) return false;
        CopyBitmap(face_->glyph->bitmap, blur, out);
        // The margin moves the image's corner left and up: with blur 3, left 2 becomes -1 and top
        // 10 becomes 13.
        out.left = face_->glyph->bitmap_left - blur;
        out.top = face_->glyph->bitmap_top + blur;
    } else {
        if (face_->glyph->format != FT_GLYPH_FORMAT_OUTLINE) return false;
        FT_Glyph image = nullptr;
        // This takes a copy out of the glyph slot, which must be released with FT_Done_Glyph on
        // success and failure alike.
        if (FT_Get_Glyph(face_->glyph, &image) != 0) return false;
        FT_Stroker stroker = nullptr;
        bool ok = FT_Stroker_New(library_, &stroker) == 0;
        if (ok) {
            // The radius is in 1/64 pixel: 1.5 pixels is passed as 96.
            FT_Stroker_Set(stroker, static_cast<FT_Fixed>(strokePx * 64.0f), FT_STROKER_LINECAP_ROUND,
                           FT_STROKER_LINEJOIN_ROUND, 0);
            // The final true lets each call free its input once it has succeeded; on failure the
            // input stays, so image is always the one glyph left to release.
            ok = FT_Glyph_StrokeBorder(&image, stroker, false, true) == 0 &&
                 FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
            FT_Stroker_Done(stroker);
        }
        if (ok) {
            const auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(image);
            CopyBitmap(bitmapGlyph->bitmap, blur, out);
            out.left = bitmapGlyph->left - blur;
            out.top = bitmapGlyph->top + blur;
        }
        FT_Done_Glyph(image);
        if (!ok) return false;
    }
    if (blur > 0 && out.width > 0) BoxBlur(out, blur);
    return true;
}

}  // namespace medal
