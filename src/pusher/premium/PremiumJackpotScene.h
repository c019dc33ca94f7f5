#pragma once

namespace medal {

class GameObject;
class Scene;
struct TableChanceRefs;

// Builds the premium jackpot chance's turning ring with its pockets and labels, the lift's return
// chute and the return zone, its ball, its panel (ladder, total, value, shots) and its viewpoint,
// and wires it into the director.
void BuildPremiumJackpotChance(Scene& scene, GameObject& canvas, const TableChanceRefs& refs);

}  // namespace medal
