#pragma once
#include "online/RankingType.h"

namespace medal {

class GameObject;
class RankingBoard;
class RankingUploader;

// The score upload's window and the ranking board's window of a side-game scene, built on the
// scene's canvas; each scene wires the uploader's score source to its director and binds its
// ranking button to RankingBoard::ShowWindow.
RankingUploader& BuildRankingUploader(GameObject& canvas, RankingType type);
RankingBoard& BuildRankingBoard(GameObject& canvas, RankingType type);

}  // namespace medal
