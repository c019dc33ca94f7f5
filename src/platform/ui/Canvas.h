#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRaycastHit.h"

namespace medal {

class GameObject;

// The root of a screen of UI in design units (720 x 1280, origin bottom-left). Each frame it lays
// out its tree and fills its draw list, children over parents and later siblings over earlier
// ones; canvases stack by sortingOrder (equal orders in the order they came alive).
class Canvas : public Component {
public:
    int sortingOrder = 0;

    // Rebuilds this canvas's draw list from its tree as it is now.
    void Fill();
    const UiDrawList& drawList() const { return drawList_; }
    // The topmost graphic of this canvas at `point`.
    UiRaycastHit Raycast(Vec2 point) const;

    // Every live canvas, bottom first.
    static const std::vector<Canvas*>& Live();
    // Fills every live canvas and lists their draw lists bottom first, for the renderer.
    static void CollectDrawLists(std::vector<const UiDrawList*>& out);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    ~Canvas() override;

private:
    static std::vector<Canvas*>& Registry();
    static void Sort();
    UiDrawList drawList_;
    long long order_ = 0;  // when it came alive, for stable stacking
};

}  // namespace medal
