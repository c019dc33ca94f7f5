#pragma once
#include <optional>
#include <string>
#include <vector>

#include "server/RankingEntry.h"
#include "server/StoreError.h"
#include "server/WriteBatch.h"

namespace medal {

// Where the rankings live. Implementations are safe to call from many threads at once.
class RankingStore {
public:
    virtual ~RankingStore() = default;

    // Applies the whole batch or none of it, and returns only once it is durable. An entry
    // replaces the player's stored one only when its odds are higher: the ranking keeps each
    // player's best result, and a worse one changes nothing.
    virtual void Commit(const WriteBatch& batch) = 0;
    virtual std::optional<RankingEntry> Entry(const std::string& node, const std::string& uid) = 0;
    // The last `limit` entries of `node` in ascending order of odds; equal odds are ordered by
    // user id, so the answer is the same on every read.
    virtual std::vector<RankingEntry> LastByOdds(const std::string& node, int limit) = 0;
    // JSON text of a plain node (the time node), absent when never written.
    virtual std::optional<std::string> Node(const std::string& path) = 0;
    // Where the data is kept, for the start-up line; never holds a password.
    virtual std::string Describe() const = 0;
};

}  // namespace medal
