/*
 * Turns a requested render size into one scale for both axes: 500 x 1500 on a 1000 x 2000 screen
 * gives min(0.5, 0.75) = 0.5.
 */
#include "platform/Screen.h"

#include <algorithm>

namespace medal {

void Screen::SetResolution(int renderWidth, int renderHeight) {
    if (width_ <= 0 || height_ <= 0 || renderWidth <= 0 || renderHeight <= 0) return;
    const float byWidth = static_cast<float>(renderWidth) / static_cast<float>(width_);
    const float byHeight = static_cast<float>(renderHeight) / static_cast<float>(height_);
    renderScale_ = std::clamp(std::min(byWidth, byHeight), 0.05f, 1.0f);
}

}  // namespace medal
