/*
 * Rebuilds the whole message window as a list of quads each time drawList() is called, so changed
 * text or rectangles show on the next call. Quads go in back to front: panel, inner panel,
 * message, button, label. Plain quads carry a null texture, glyph quads the font atlas.
 */
#include "app/DemoOverlay.h"

#include "platform/text/FontLibrary.h"

namespace medal {

void DemoOverlay::Frame(Vec2 min, Vec2 max, float border, const Color& edge, const Color& fill) {
    list_.quads.push_back({min, max, {0, 0}, {1, 1}, edge, nullptr});
    list_.quads.push_back({min + border, max - border, {0, 0}, {1, 1}, fill, nullptr});
}

void DemoOverlay::Text(TextLayout& layout, const std::string& text, Vec2 min, Vec2 max, float size,
                       const Color& color) {
    TextFormat format;
    format.size = size;
    format.color = color;
    format.alignment = TextAnchor::MiddleCenter;
    format.box = max - min;
    format.look.outlineWidth = 2.0f;
    format.look.outlineColor = {0.25f, 0.05f, 0.2f, 1.0f};
    layout.Build(text, format);
    const Bitmap* atlas = &FontLibrary::I().atlas().bitmap();
    for (const GlyphQuad& g : layout.quads()) {
        // The layout's glyph corners are relative to the text box, so the box's min corner moves
        // them into place.
        list_.quads.push_back({min + g.min, min + g.max, g.uvMin, g.uvMax, g.color, atlas});
    }
}

const UiDrawList& DemoOverlay::drawList() {
    list_.Clear();
    Frame(panelMin - 6.0f, panelMax + 6.0f, 6.0f, {1.0f, 0.78f, 0.25f, 1.0f}, {0.16f, 0.05f, 0.22f, 0.92f});
    Frame(panelMin + 8.0f, {panelMax.x - 8.0f, panelMax.y - 8.0f}, 2.0f, {1.0f, 0.4f, 0.8f, 0.8f},
          {0.1f, 0.03f, 0.15f, 0.6f});
    Text(messageLayout_, message, {panelMin.x, buttonMax.y + 10.0f}, panelMax, 44.0f, {1, 1, 1, 1});
    Frame(buttonMin, buttonMax, 5.0f, {1.0f, 0.9f, 0.5f, 1.0f}, {0.9f, 0.25f, 0.1f, 1.0f});
    // A lighter band inside the border, on the half of the button nearest the message: y 290 to
    // 335 with the default rectangle.
    list_.quads.push_back({{buttonMin.x + 5.0f, (buttonMin.y + buttonMax.y) * 0.5f}, buttonMax - 5.0f,
                           {0, 0}, {1, 1}, {1.0f, 0.5f, 0.2f, 1.0f}, nullptr});
    Text(buttonLayout_, buttonLabel, buttonMin, buttonMax, 40.0f, {1, 1, 0.9f, 1});
    return list_;
}

}  // namespace medal
