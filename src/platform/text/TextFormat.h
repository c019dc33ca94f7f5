#pragma once
#include "platform/Math.h"
#include "platform/text/TextAnchor.h"
#include "platform/text/TextLook.h"

namespace medal {

class Font;

// Everything besides the string that decides how a text is laid out.
struct TextFormat {
    const Font* font = nullptr;  // nullptr: the Japanese fallback font
    float size = 32.0f;          // design units
    Color color{1.0f};
    bool richText = true;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;    // multiple of the font's line height
    bool wrap = true;            // break lines that are wider than box.x
    Vec2 box{0.0f};              // the rectangle the text is aligned in
    TextLook look{};

    bool operator==(const TextFormat&) const = default;
};

}  // namespace medal
