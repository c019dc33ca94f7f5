/*
 * Keeps a string laid out as glyph quads and adds them to the draw list. The setters only mark the
 * layout dirty; LayoutFor rebuilds it on demand, for drawing and for size queries alike. Emit then
 * applies the character effect, if one is active, and maps the quads to the canvas.
 */
#include "platform/ui/Text.h"

#include "platform/GameObject.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/Utf8.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextEffect.h"

namespace medal {

void Text::SetText(std::string_view utf8) {
    if (text_ == utf8) return;
    text_.assign(utf8);
    dirty_ = true;
}

void Text::SetCharacters(std::span<const int> codes) {
    scratch_.clear();
    for (const int code : codes) Utf8::Append(scratch_, code < 0 ? Utf8::kReplacement : static_cast<char32_t>(code));
    if (scratch_ == text_) return;
    // Swapping keeps both buffers' capacity; the old string left in scratch_ is cleared by the
    // next call.
    text_.swap(scratch_);
    dirty_ = true;
}

Vec2 Text::RectSize() const { return RectTransform::Placement(gameObject()).local.size(); }

const TextLayout& Text::LayoutFor(Vec2 box) {
    TextFormat format;
    format.font = font;
    format.size = fontSize;
    // The tint has to go in through the format, because Emit takes its colours from the laid-out
    // quads.
    format.color = color * stateTint;
    format.richText = richText;
    format.alignment = alignment;
    format.lineSpacing = lineSpacing;
    format.wrap = wrap;
    format.box = box;
    if (look) format.look = *look;
    // The quads hold atlas texture coordinates, so a new atlas generation outdates them even when
    // text and format are unchanged.
    if (dirty_ || !(format == laidOut_) ||
        layout_.atlasGeneration() != FontLibrary::I().atlas().generation()) {
        layout_.Build(text_, format);
        laidOut_ = format;
        dirty_ = false;
    }
    return layout_;
}

void Text::Emit(const UiPlacement& placement, const UiDrawContext& context) {
    const TextLayout& layout = LayoutFor(placement.local.size());
    const Bitmap* atlas = &FontLibrary::I().atlas().bitmap();
    const TextEffect* fx = effect_ && effect_->isActiveAndEnabled() ? effect_ : nullptr;
    for (const GlyphQuad& g : layout.quads()) {
        Vec2 min = placement.local.min + g.min;
        Vec2 max = placement.local.min + g.max;
        Color c = g.color;
        if (fx) {
            const TextEffect::CharState s = fx->StateOf(g.charIndex);
            if (s.alpha <= 0.0f || s.scale <= 0.0f) continue;
            // Scales about the glyph's own centre: a quad from 10 to 30 at scale 0.5 becomes 15 to
            // 25, then moves by the offset.
            const Vec2 centre = (min + max) * 0.5f + s.offset;
            const Vec2 half = (max - min) * 0.5f * s.scale;
            min = centre - half;
            max = centre + half;
            c.a *= s.alpha;
        }
        const Vec2 a = placement.ToCanvas(min);
        const Vec2 b = placement.ToCanvas(max);
        // A negative scale swaps the corners, so they are sorted again before Add clips the quad.
        context.Add(UiQuad{glm::min(a, b), glm::max(a, b), g.uvMin, g.uvMax, c, atlas});
    }
}

}  // namespace medal
