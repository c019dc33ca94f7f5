#pragma once
#include "platform/ui/UiDrawList.h"
#include "platform/ui/UiRect.h"

namespace medal {

// What a graphic needs besides its own placement to add its quads: the opacity of the canvas
// groups above it, the clip of the masks above it, and the list being filled.
struct UiDrawContext {
    UiDrawList* list = nullptr;
    float alpha = 1.0f;
    UiRect clip{};

    // Adds `q` cut to the clip (texture coordinates cut with it); nothing when fully clipped or
    // fully transparent.
    void Add(UiQuad q) const {
        q.color.a *= alpha;
        if (q.color.a <= 0.0f) return;
        const UiRect cut = UiRect{q.min, q.max}.Intersect(clip);
        if (cut.empty()) return;
        const Vec2 span = q.max - q.min;
        const Vec2 uvSpan = q.uvMax - q.uvMin;
        const Vec2 uvMin = q.uvMin + (cut.min - q.min) / span * uvSpan;
        const Vec2 uvMax = q.uvMin + (cut.max - q.min) / span * uvSpan;
        q.min = cut.min;
        q.max = cut.max;
        q.uvMin = uvMin;
        q.uvMax = uvMax;
        list->quads.push_back(q);
    }
};

}  // namespace medal
