#pragma once
#include "platform/Math.h"

namespace medal {

// The rectangle of a UI object as a scene builder writes it down.
struct UiRectSpec {
    Vec2 position{0.0f};  // anchored position: pivot offset from the anchor point
    Vec2 size{100.0f};    // beyond what the anchors span
    Vec2 anchorMin{0.5f};
    Vec2 anchorMax{0.5f};
    Vec2 pivot{0.5f};

    // Centred on the parent's centre, offset by `position`.
    static UiRectSpec At(Vec2 position, Vec2 size) { return {position, size, Vec2{0.5f}, Vec2{0.5f}, Vec2{0.5f}}; }
    // Pinned to a point of the parent (anchor fractions) with the same pivot, e.g. {0, 1} top-left.
    static UiRectSpec Pinned(Vec2 anchor, Vec2 position, Vec2 size) { return {position, size, anchor, anchor, anchor}; }
    // Fills the parent, `inset` units in from every side.
    static UiRectSpec Fill(float inset = 0.0f) {
        return {Vec2{0.0f}, Vec2{-2.0f * inset}, Vec2{0.0f}, Vec2{1.0f}, Vec2{0.5f}};
    }
};

}  // namespace medal
