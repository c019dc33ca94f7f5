/*
 * Lays out a canvas's object tree into a draw list and finds the topmost graphic under a point.
 * FillNode and RaycastNode walk the same tree with the same placements and masks, one from back to
 * front and the other from front to back, so a change to the order or clipping of one needs the
 * same change in the other. Enabled canvases sit in a shared registry, which Live sorts before
 * handing it out.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/text/FontLibrary.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace medal {

namespace {

constexpr float kUnbounded = 1e9f;
// Large enough that intersecting with it leaves an ordinary mask rectangle unchanged, so the root
// needs no special case for having no clip.
const UiRect kNoClip{Vec2{-kUnbounded}, Vec2{kUnbounded}};
long long nextOrder = 0;

bool IsCanvas(const GameObject& o) { return o.GetComponent<Canvas>() != nullptr; }

// The context is passed by value: changes to alpha and clip reach this object and its descendants
// but not its siblings.
void FillNode(const GameObject& object, const UiPlacement& placement, UiDrawContext context) {
    for (const auto& c : object.components()) {
        // Groups are applied in a pass of their own, so component order does not decide whether a
        // graphic is faded. Under an alpha of 0.5, a group of 0.5 gives 0.25, or 0.5 if it ignores
        // its parents.
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get()); group && group->enabled())
            context.alpha = (group->ignoreParentGroups ? 1.0f : context.alpha) * group->alpha;
    }
    // Ends the whole branch, including nested groups that ignore their parents.
    if (context.alpha <= 0.0f) return;
    bool masked = false;
    for (const auto& c : object.components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(c.get()); graphic && graphic->enabled())
            graphic->Emit(placement, context);
        if (const auto* mask = dynamic_cast<const RectMask*>(c.get()); mask && mask->enabled())
            masked = true;
    }
    // Narrowed only after this object's graphics were emitted, so a mask clips its children and
    // not its own graphics.
    if (masked) context.clip = context.clip.Intersect(placement.canvasRect());
    for (const Transform* child : object.transform().children()) {
        const GameObject& o = child->gameObject();
        if (o.activeInHierarchy()) FillNode(o, RectTransform::Place(o, placement), context);
    }
}

// Finds the nearest active control at or above the object, so a label inside a button hands its
// touches to the button. Returns null if there is none up to the canvas.
Selectable* HandlerOf(const GameObject& object) {
    for (const GameObject* o = &object; o;
         o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
        for (const auto& c : o->components())
            if (auto* s = dynamic_cast<Selectable*>(c.get()); s && s->isActiveAndEnabled()) return s;
        // Tested after the components, so a control on the canvas object itself still counts,
        // while anything above the canvas does not.
        if (IsCanvas(*o)) break;
    }
    return nullptr;
}

UiRaycastHit RaycastNode(const GameObject& object, const UiPlacement& placement, Vec2 point,
                         UiRect clip) {
    bool masked = false;
    for (const auto& c : object.components()) {
        // Gives up the whole branch, so the search goes on with whatever lies behind it.
        if (const auto* group = dynamic_cast<const CanvasGroup*>(c.get());
            group && group->enabled() && !group->blocksRaycasts)
            return {};
        if (const auto* mask = dynamic_cast<const RectMask*>(c.get()); mask && mask->enabled())
            masked = true;
    }
    const UiRect rect = placement.canvasRect();
    const UiRect childClip = masked ? clip.Intersect(rect) : clip;
    // Later children draw on top, so they are asked first.
    const auto& children = object.transform().children();
    // Children are searched before this object's own rectangle is tested, because a child may
    // reach outside its parent.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        const GameObject& o = (*it)->gameObject();
        if (!o.activeInHierarchy()) continue;
        if (UiRaycastHit hit = RaycastNode(o, RectTransform::Place(o, placement), point, childClip))
            return hit;
    }
    // Uses the clip from above, not childClip: an object's own mask does not limit its own
    // graphics, just as in FillNode.
    if (!clip.Contains(point) || !rect.Contains(point)) return {};
    const auto& components = object.components();
    // Components are emitted first to last, so the last graphic is on top and is asked first.
    for (auto it = components.rbegin(); it != components.rend(); ++it) {
        auto* graphic = dynamic_cast<Graphic*>(it->get());
        if (graphic && graphic->enabled() && graphic->raycastTarget)
            return UiRaycastHit{graphic, HandlerOf(object)};
    }
    return {};
}

}  // namespace

std::vector<Canvas*>& Canvas::Registry() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

void Canvas::Sort() {
    std::vector<Canvas*>& r = Registry();
    // Insertion sort: the list is short, nearly always sorted already, and this allocates nothing.
    for (std::size_t i = 1; i < r.size(); ++i) {
        for (std::size_t j = i; j > 0; --j) {
            const Canvas* a = r[j - 1];
            const Canvas* b = r[j];
            // Since order_ differs for each canvas, no two compare equal and the stacking is fully
            // determined.
            if (a->sortingOrder < b->sortingOrder ||
                (a->sortingOrder == b->sortingOrder && a->order_ < b->order_))
                break;
            std::swap(r[j - 1], r[j]);
        }
    }
}

const std::vector<Canvas*>& Canvas::Live() {
    Sort();
    return Registry();
}

Canvas::Canvas() : order_(nextOrder++) {}

void Canvas::OnEnable() { Registry().push_back(this); }

void Canvas::OnDisable() {
    std::vector<Canvas*>& r = Registry();
    // Does nothing when the canvas is not registered, so the destructor can call it again after a
    // normal disable.
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

Canvas::~Canvas() { OnDisable(); }

void Canvas::Update() {
    // One canvas, the longest-lived, runs the pointer for all of them, once per frame.
    if (Registry().front() == this) UiEventSystem::Process();
}

void Canvas::Fill() {
    // Cleared before the active check, so a disabled canvas yields an empty list, and a second
    // fill replaces the quads instead of doubling them.
    drawList_.Clear();
    if (!isActiveAndEnabled()) return;
    FillNode(gameObject(), RectTransform::CanvasRoot(), UiDrawContext{&drawList_, 1.0f, kNoClip});
}

UiRaycastHit Canvas::Raycast(Vec2 point) const {
    if (!isActiveAndEnabled()) return {};
    return RaycastNode(gameObject(), RectTransform::CanvasRoot(), point, kNoClip);
}

const UiDrawList& Canvas::drawList() {
    GlyphAtlas& atlas = FontLibrary::I().atlas();
    // The atlas may be cleared once a frame when full; the first canvas drawn starts the frame.
    static long long atlasFrame = -1;
    if (atlasFrame != Time::frameCount()) {
        atlasFrame = Time::frameCount();
        atlas.BeginFrame();
    }
    // Taken after BeginFrame, so a clear made there does not cause a second fill; only changes
    // during Fill do.
    const std::uint32_t generation = atlas.generation();
    Fill();
    // A text of this canvas cleared or grew the atlas under glyphs placed before it: fill again
    // from the atlas as it now is. A canvas drawn earlier this frame shows its old glyphs for this
    // one frame.
    if (atlas.generation() != generation) Fill();
    return drawList_;
}

}  // namespace medal
