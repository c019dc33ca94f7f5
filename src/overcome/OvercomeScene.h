#pragma once

namespace medal {

class Scene;

// Builds the overcome game: the two stages, the clun, the camera and the screen.
void BuildOvercomeScene(Scene& scene);

}  // namespace medal
