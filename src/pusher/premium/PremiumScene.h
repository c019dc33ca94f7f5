#pragma once

namespace medal {

class GameObject;
class Scene;
struct TableChanceRefs;

// Builds the premium chance's two rocking plates with their holes, cups and labels, its lottery
// ball, its prize banner and its two viewpoints, and wires it into the director.
void BuildPremiumChance(Scene& scene, GameObject& canvas, const TableChanceRefs& refs);

}  // namespace medal
