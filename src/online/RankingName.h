#pragma once
#include <string>
#include <string_view>

namespace medal {

// The player's name as the ranking stores it. The ranking service refuses names holding
// control characters or bidirectional overrides (they could reorder or hide other players'
// rows), so the upload strips them first: a name the name window accepted is never refused.
struct RankingName {
    // `name` without the characters the service refuses, as valid UTF-8 (malformed bytes
    // become U+FFFD).
    static std::string Clean(std::string_view name);
};

}  // namespace medal
