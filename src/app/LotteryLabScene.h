#pragma once
#include "app/LotteryLabLayout.h"
#include "app/SceneRegistry.h"

namespace medal {

class Scene;

// The engine's lottery lab: a concave dish of eight pockets, turned as the clun turns, inside a
// ring, with balls dropped from the rail one after another at the chances' step and gravity. What
// the chances' dishes and rings must do is proven here first; its autoplay reports how the drops went.
void BuildLotteryLabScene(Scene& scene, const LotteryLabLayout& layout);
// The scene "LotteryLab" for the registry.
SceneEntry LotteryLabSceneEntry();

}  // namespace medal
