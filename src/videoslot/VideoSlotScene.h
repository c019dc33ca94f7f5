#pragma once

namespace medal {

class Scene;

// Builds the video slot: the window of falling tiles with its pay lines, the screen, the
// free-spin panels, auto play, the pay-table window and the rewarded offer.
void BuildVideoSlotScene(Scene& scene);

}  // namespace medal
