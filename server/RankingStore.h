#pragma once
#include <optional>
#include <string>
#include <vector>

#include "server/RankingEntry.h"
#include "server/StoreError.h"
#include "server/WriteBatch.h"

namespace medal {

// The child of an entry a query orders by; the stores map each to a column of their own.
enum class RankingOrder { Name, Id, TimeDate, Win, Bet, Odds };

// Where the rankings live. Implementations are safe to call from many threads at once.
class RankingStore {
public:
    virtual ~RankingStore() = default;

    virtual void Commit(const WriteBatch& batch) = 0;
    virtual std::optional<RankingEntry> Entry(const std::string& node, const std::string& uid) = 0;
    // The last `limit` entries of `node` in ascending order of `order`; equal values are ordered
    // by user id, so the answer is the same on every read.
    virtual std::vector<RankingEntry> LastByChild(const std::string& node, RankingOrder order,
                                                  int limit) = 0;
    // JSON text of a plain node (the time node), absent when never written.
    virtual std::optional<std::string> Node(const std::string& path) = 0;
    // Where the data is kept, for the start-up line; never holds a password.
    virtual std::string Describe() const = 0;
};

}  // namespace medal
