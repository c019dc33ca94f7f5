#pragma once
#include "platform/Math.h"

namespace medal {

// Where the 720 x 1280 portrait design sits inside a window of any size: scaled uniformly to fit,
// centred, with bars on the two sides that are too long. Window positions are pixels from the
// top-left corner, y down (how windowing systems report the mouse); design positions are units
// from the bottom-left corner, y up.
struct Letterbox {
    static constexpr Vec2 kDesignSize{720.0f, 1280.0f};

    Vec2 designSize{kDesignSize};
    Vec2 windowSize{kDesignSize};
    float scale = 1.0f;           // window pixels per design unit
    Vec2 viewportMin{0.0f};       // bottom-left of the design area, pixels from the bottom-left
    Vec2 viewportSize{kDesignSize};

    static Letterbox Fit(Vec2 windowPixels, Vec2 designSize = kDesignSize);

    Vec2 WindowToDesign(Vec2 windowPixel) const;
    Vec2 DesignToWindow(Vec2 design) const;
    bool InDesign(Vec2 design) const;
    // The design area as a fraction of the window (x, y from the bottom-left, width, height): the
    // camera viewport rectangle.
    Vec4 NormalizedViewport() const;
};

}  // namespace medal
