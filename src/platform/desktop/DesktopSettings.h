#pragma once
#include "platform/desktop/RenderSettings.h"

namespace medal {

struct DesktopSettings {
    // Window size in screen points; 0 picks the largest portrait window that fits the display.
    int windowWidth = 0;
    int windowHeight = 0;
    bool fullscreen = false;
    // Waits for the display's refresh when swapping; the frame-rate cap applies on top.
    bool vsync = true;
    RenderSettings render;
};

}  // namespace medal
