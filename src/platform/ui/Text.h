#pragma once
#include <span>
#include <string>
#include <string_view>

#include "platform/text/TextFormat.h"
#include "platform/text/TextLayout.h"
#include "platform/ui/Graphic.h"

namespace medal {

class Font;
class TextEffect;

// A text in the object's rectangle, with the size and colour tags and line breaks. It lays itself
// out again only when its string, format, rectangle or the glyph atlas changed, and its buffers
// keep their capacity, so a counter redrawn every frame allocates nothing.
class Text : public Graphic {
public:
    const Font* font = nullptr;  // nullptr: the Japanese face
    float fontSize = 32.0f;      // design units
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1.0f;
    bool richText = true;
    bool wrap = true;
    const TextLook* look = nullptr;  // shared look (outline, glow); nullptr: plain

    const std::string& str() const { return text_; }
    void SetText(std::string_view utf8);
    // Shows `codes` (character codes) without the caller building a string: the digit writer
    // keeps one buffer for the life of its counter.
    void SetCharacters(std::span<const int> codes);

    // Layout results for the current rectangle.
    Vec2 preferredSize() { return Layout().preferredSize(); }
    int lineCount() { return Layout().lineCount(); }
    const TextLayout& Layout() { return LayoutFor(RectSize()); }

    // The effect that animates this text's characters (set by TextEffect itself).
    void SetEffect(TextEffect* effect) { effect_ = effect; }
    TextEffect* effect() const { return effect_; }

    void Emit(const UiPlacement& placement, const UiDrawContext& context) override;

private:
    Vec2 RectSize() const;
    const TextLayout& LayoutFor(Vec2 box);

    std::string text_;
    std::string scratch_;
    TextLayout layout_;
    TextFormat laidOut_;
    bool dirty_ = true;
    TextEffect* effect_ = nullptr;
};

}  // namespace medal
