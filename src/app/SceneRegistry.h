#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/Autoplayer.h"
#include "platform/SceneManager.h"

namespace medal {

// One scene the app can open: how to build it and, when it has one, its scripted player.
struct SceneEntry {
    SceneInfo info;
    std::function<std::unique_ptr<Autoplayer>()> autoplay;
};

// Every scene of the app, by SceneType index; engine test scenes use indices from 100 on.
std::vector<SceneEntry> AppScenes();
// The scene a normal start opens.
int StartSceneIndex();

}  // namespace medal
