#pragma once

namespace medal {

// The app's scenes; a value is also the scene's build index, so the order is the load order.
enum class SceneType : int {
    Null = -1,  // no scene
    Start = 0,
    Title = 1,
    Pusher = 2,
    Strike = 3,
    Overcome = 4,
    VideoSlot = 5,
};

}  // namespace medal
