#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H

namespace medal {

// A glyph image fresh from FreeType: coverage rows top to bottom and where it sits against the pen.
struct GlyphImage {
    int width = 0;
    int height = 0;
    int left = 0;       // pixels from the pen to the image's left edge
    int top = 0;        // pixels from the baseline up to the image's top row
    float advance = 0;  // pixels the pen moves on, unhinted so scaled texts keep their width
    std::vector<std::uint8_t> pixels;
};

// One font file face. Opened on first use so that fallback faces cost nothing until a text needs
// a glyph only they have.
class FontFace {
public:
    FontFace(FT_Library library, std::string path, int index, std::string family);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    const std::string& path() const { return path_; }
    const std::string& family() const { return family_; }
    // False (with one message) when the file cannot be read; such a face has no glyphs.
    bool Open();

    // 0 when the face has no glyph for `code`.
    unsigned GlyphIndex(char32_t code);
    // Line metrics as fractions of the font size.
    float ascender();
    float descender();  // positive, below the baseline
    float lineHeight();

    // Rasterises glyph `glyph` at `pixelSize`. With strokePx > 0 the image is the glyph's outer
    // border of that width (an outline); blurPx > 0 softens it into a glow.
    bool Rasterize(unsigned glyph, int pixelSize, float strokePx, float blurPx, GlyphImage& out);

private:
    FT_Library library_;
    FT_Face face_ = nullptr;
    std::string path_;
    int index_;
    std::string family_;
    bool tried_ = false;
};

}  // namespace medal
