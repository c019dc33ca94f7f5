#pragma once
#include <vector>

#include "platform/render/UiDrawSource.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRaycastHit.h"

namespace medal {

class GameObject;

// The root of a screen of UI in design units (720 x 1280, origin bottom-left). When the renderer
// asks for its draw list it lays out its tree into it, children over parents and later siblings
// over earlier ones. Canvases stack by sortingOrder, equal orders in the order they were made, for
// drawing and for touches alike.
class Canvas : public UiDrawSource {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;

    // This canvas's quads, laid out from its tree as it is now.
    const UiDrawList& drawList() override;
    int drawOrder() const override { return sortingOrder; }
    // The topmost graphic of this canvas at `point`.
    UiRaycastHit Raycast(Vec2 point) const;

    // Every live canvas, bottom first.
    static const std::vector<Canvas*>& Live();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static std::vector<Canvas*>& Registry();
    static void Sort();
    void Fill();

    UiDrawList drawList_;
    long long order_;  // when it was made, for stable stacking
};

}  // namespace medal
