#pragma once
#include "app/SceneRegistry.h"

namespace medal {

class Scene;

// The ranking windows in a scene of their own, hosted by a stand-in game (RankingLabGame)
// until the side games wire them: a play button that ends a game with a drawn video-slot
// result and uploads it, and the ranking button that opens the board. Its autoplay names the
// player if needed, plays until a result is uploaded and then opens the board.
void BuildRankingLabScene(Scene& scene);
// The scene "RankingLab" for the registry.
SceneEntry RankingLabSceneEntry();

}  // namespace medal
