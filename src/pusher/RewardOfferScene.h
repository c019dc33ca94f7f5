#pragma once

namespace medal {

class GameObject;
class PusherMain;
class PusherGameRewardAd;
class Scene;

// Builds the pusher's rewarded-video offer: its button on the pusher screen, and the window with
// its two texts, its show and cancel buttons and the screen filter behind it.
PusherGameRewardAd& BuildRewardOffer(Scene& scene, GameObject& screenRoot);

}  // namespace medal
