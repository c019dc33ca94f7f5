#pragma once
#include "platform/Component.h"
#include "platform/ui/UiPlacement.h"

namespace medal {

class GameObject;

// The rectangle of a UI object, anchored to its parent's. Anchors and pivot are fractions of the
// parent's and the own rectangle; equal anchors pin a point, different ones stretch with the parent.
// The anchored position (pivot offset from the anchor point) is the transform's local position and
// the scale its local scale, so position and scale tweens move and grow UI like anything else.
// Rotation is not applied to UI.
class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};
    Vec2 sizeDelta{100.0f};  // size beyond what the anchors span: the size when anchors are equal

    Vec2 anchoredPosition() const;
    void SetAnchoredPosition(Vec2 p);
    // Fills the parent, inset by the given margins.
    void Stretch(float left = 0.0f, float bottom = 0.0f, float right = 0.0f, float top = 0.0f);

    // This object's rectangle in canvas units and its size in its own units.
    UiRect canvasRect() const { return Placement(gameObject()).canvasRect(); }
    Vec2 size() const { return Placement(gameObject()).local.size(); }

    // Where `object` sits on its canvas. The canvas object is the whole design area; an object with
    // no RectTransform shares its parent's rectangle, moved and scaled by its transform.
    static UiPlacement Placement(const GameObject& object);
    static UiPlacement Place(const GameObject& object, const UiPlacement& parent);
    static UiPlacement CanvasRoot();
};

}  // namespace medal
