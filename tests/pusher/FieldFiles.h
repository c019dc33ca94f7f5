#pragma once
#include <string>
#include <vector>

#include "platform/Math.h"

namespace medal::testing {

// One medal or ball of a saved table.
struct Piece {
    Vec3 pos;
    Vec3 rot{0.0f};
    Vec3 vel{0.0f};
    Vec3 rotVel{0.0f};
};

// The field file a save leaves for these medals and balls.
std::string FieldFile(const std::vector<Piece>& medals, const std::vector<Piece>& balls = {});
// Layers of ninety medals lying flat in the open part of the table, stacked on one another.
std::vector<Piece> Layers(int layers);

}  // namespace medal::testing
