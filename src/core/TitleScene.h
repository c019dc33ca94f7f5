#pragma once

namespace medal {

class Scene;

// The title as it stands until the front end brings its own: the game's name and one button
// that opens the pusher game.
void BuildTitleScene(Scene& scene);

}  // namespace medal
