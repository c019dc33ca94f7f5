#include "app/SceneRegistry.h"

namespace medal {

std::vector<SceneEntry> AppScenes() {
    std::vector<SceneEntry> scenes;
    return scenes;
}

int StartSceneIndex() { return 0; }

}  // namespace medal
