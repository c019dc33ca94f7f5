#pragma once

namespace medal {

class Scene;
struct PusherLayout;

// Builds the pusher table: the cabinet, its moving parts, the director and the pusher screen,
// all wired together.
void BuildPusherScene(Scene& scene);
// The same table to another layout: the benchmark widens it to hold more medals at the same depth.
void BuildPusherSceneToLayout(Scene& scene, const PusherLayout& layout);

}  // namespace medal
