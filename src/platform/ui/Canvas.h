#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRaycastHit.h"

namespace medal {

class GameObject;

// The root of a screen of UI in design units (720 x 1280, origin bottom-left). Filling it lays out
// its tree into its draw list, children over parents and later siblings over earlier ones.
// Canvases stack by sortingOrder, equal orders in the order they were made, for drawing and for
// touches alike.
class Canvas : public Component {
public:
    Canvas();
    ~Canvas() override;

    int sortingOrder = 0;

    // Lays this canvas out from its tree as it is now.
    void Fill();
    const UiDrawList& drawList() const { return drawList_; }
    // The topmost graphic of this canvas at `point`.
    UiRaycastHit Raycast(Vec2 point) const;

    // Every live canvas, bottom first.
    static const std::vector<Canvas*>& Live();
    // Fills every live canvas and lists their draw lists bottom first: the renderer's UI frame.
    static void CollectDrawLists(std::vector<const UiDrawList*>& out);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static std::vector<Canvas*>& Registry();
    static void Sort();

    UiDrawList drawList_;
    long long order_;  // when it was made, for stable stacking
};

}  // namespace medal
