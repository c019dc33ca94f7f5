#pragma once
#include "platform/Math.h"

namespace medal {

class GameObject;
class Scene;

// The dark screen with the glowing game logo that the start and title scenes are built on.
struct LogoScreenLayout {
    Color background;
    Vec2 logoPosition;
    Vec2 logoSize;
    float logoFontSize;
    const char* logo = "MEDAL ARCADE";
};

// Makes the letterboxed camera and the canvas with background and logo; returns the canvas for
// the scene's own controls.
GameObject& BuildLogoScreen(Scene& scene, const LogoScreenLayout& layout);

}  // namespace medal
