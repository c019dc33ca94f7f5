#pragma once

namespace medal {

class Scene;

// Stands where the pusher game will be: says it is not built yet and leads back to the title.
void BuildPusherPendingScene(Scene& scene);

}  // namespace medal
