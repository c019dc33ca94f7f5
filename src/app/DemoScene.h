#pragma once
#include "app/SceneRegistry.h"

namespace medal {

class Scene;

struct DemoOptions {
    int medals = 300;
    bool overlay = true;  // the message window with its button
};

// A lit medal cabinet to look at and to measure the renderer with: a table heaped with medals,
// the shelf, field balls, a glowing ring with pockets, sparks and confetti, and a message window.
void BuildDemoScene(Scene& scene, const DemoOptions& options);
// The scene "Demo" for the registry.
SceneEntry DemoSceneEntry();

}  // namespace medal
