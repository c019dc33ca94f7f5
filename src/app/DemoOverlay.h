#pragma once
#include <string>

#include "platform/render/UiDrawSource.h"
#include "platform/text/TextLayout.h"

namespace medal {

// The demo's message window: a framed panel with a line of Japanese text and a button, drawn
// straight as UI quads.
class DemoOverlay : public UiDrawSource {
public:
    std::string message;
    std::string buttonLabel;
    Vec2 panelMin{50.0f, 200.0f};  // design units
    Vec2 panelMax{670.0f, 520.0f};
    Vec2 buttonMin{200.0f, 240.0f};
    Vec2 buttonMax{520.0f, 340.0f};

    const UiDrawList& drawList() override;

private:
    void Frame(Vec2 min, Vec2 max, float border, const Color& edge, const Color& fill);
    void Text(TextLayout& layout, const std::string& text, Vec2 min, Vec2 max, float size,
              const Color& color);

    UiDrawList list_;
    TextLayout messageLayout_;
    TextLayout buttonLayout_;
};

}  // namespace medal
