#pragma once

namespace medal {

class Scene;

// The first scene: the start screen and the name entry window, run by StartSetting.
void BuildStartScene(Scene& scene);

}  // namespace medal
