#pragma once
#include <string>

namespace medal {

// The signed-in player as the ranking service knows them.
struct CloudUser {
    std::string userId;  // stable for the installation; keys the player's ranking entries
};

}  // namespace medal
