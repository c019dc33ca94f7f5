#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text/FontFace.h"

namespace medal {

// The face and glyph that draw one character.
struct GlyphRef {
    FontFace* face = nullptr;  // nullptr only for a font with no faces at all
    std::uint16_t faceId = 0;
    unsigned glyph = 0;        // 0 is the face's "missing glyph" box
};

// A font as texts use it: the face asked for, then the Japanese face, then what fontconfig ranks
// next. Each character is drawn by the first face that has it.
class Font {
public:
    struct Link {
        FontFace* face;
        std::uint16_t faceId;
    };
    explicit Font(std::vector<Link> chain);

    // The family actually used for the characters the font has itself.
    const std::string& family() const;
    bool empty() const { return chain_.empty(); }
    const std::vector<Link>& chain() const { return chain_; }

    // Never fails: a character no face has is drawn with the first face's missing-glyph box.
    GlyphRef Resolve(char32_t code) const;

    // Line metrics of the first face, as fractions of the font size.
    float ascender() const;
    float descender() const;
    float lineHeight() const;

private:
    std::vector<Link> chain_;
    mutable std::unordered_map<char32_t, GlyphRef> resolved_;
};

}  // namespace medal
