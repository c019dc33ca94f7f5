#pragma once
#include "app/SceneRegistry.h"

namespace medal {

class Scene;

// The engine's test table, standing in for the game's pusher scene until it exists: a box table
// with side walls, the shelf stroking under a back wall, and a pile of medals on it, built from
// the physics components. Its autoplay keeps dropping medals onto the table and shooting them in
// from the front, and adds the physics figures to the run's report.
void BuildTestTableScene(Scene& scene);
// The scene "TestTable" for the registry.
SceneEntry TestTableSceneEntry();

}  // namespace medal
