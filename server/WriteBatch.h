#pragma once
#include <string>
#include <utility>
#include <vector>

#include "server/RankingEntry.h"

namespace medal {

// Everything one request writes; the store applies it in one transaction or not at all.
struct WriteBatch {
    std::vector<std::pair<std::string, RankingEntry>> entries;  // ranking node path, entry
    std::vector<std::pair<std::string, std::string>> nodes;     // node path, JSON text of its value

    bool empty() const { return entries.empty() && nodes.empty(); }
};

}  // namespace medal
