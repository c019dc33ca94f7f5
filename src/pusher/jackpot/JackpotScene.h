#pragma once

namespace medal {

class ChanceArt;
class GameObject;
class Scene;
struct TableChanceRefs;

// Builds the jackpot chance's ring with its pockets, labels and close cubes, the bingo board, the
// Orvel display, the jackpot screen, the payout's hopper and overlay and the rotating jackpot
// values, and wires them into the director. Throws std::invalid_argument when the bingo lines or
// the Orvel levels cannot work.
void BuildJackpots(Scene& scene, GameObject& canvas, const TableChanceRefs& refs, const ChanceArt& art);

}  // namespace medal
