#pragma once

namespace medal {

class Scene;

// Builds the pusher table: the cabinet, its moving parts, the director and the pusher screen,
// all wired together.
void BuildPusherScene(Scene& scene);

}  // namespace medal
