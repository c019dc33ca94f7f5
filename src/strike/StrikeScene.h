#pragma once

namespace medal {

class Scene;
struct StrikeLayout;

// Builds the strike scene: the tilted board with its turntable, nail anchor, nails, bumpers, out
// blocks and out field, the two clun cups with their chutes and dishes, the cameras and the screen.
void BuildStrikeScene(Scene& scene, const StrikeLayout& layout);
void BuildStrikeScene(Scene& scene);

}  // namespace medal
