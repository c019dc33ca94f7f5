#pragma once

namespace medal {

class GameObject;
class Scene;
struct TableChanceRefs;

// Builds the super jackpot chance's two counter-turning rings with their pockets, labels and close
// cubes, its lottery ball, its multiplier and pool displays and its two viewpoints, and wires it
// into the director. Comes after the jackpot chance, whose screen of words it shares.
void BuildSuperJackpot(Scene& scene, GameObject& canvas, const TableChanceRefs& refs);

}  // namespace medal
