#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

namespace medal {

// The answers of board reads, per ranking and length, kept for a short time: a board changes
// only on writes, and every player reads the same few. A process drops a ranking's answers on
// its own writes; what other processes sharing the database wrote shows once the answer has
// aged out, so no answer is older than `maxAge`.
class BoardCache {
public:
    using Answer = std::shared_ptr<const std::string>;

    explicit BoardCache(std::chrono::milliseconds maxAge);

    // The answer for `limit` entries of `node`, made by `load` when none is fresh.
    Answer Get(const std::string& node, int limit, const std::function<std::string()>& load);
    // Forgets every answer of `node`, also those being made right now.
    void Drop(const std::string& node);

private:
    using Clock = std::chrono::steady_clock;
    struct Kept {
        Answer answer;
        Clock::time_point madeAt;
    };
    struct Node {
        std::uint64_t generation = 0;  // counts the drops, so an answer read before one is not kept
        std::map<int, Kept> byLimit;
    };

    std::chrono::milliseconds maxAge_;
    std::mutex mutex_;
    std::map<std::string, Node, std::less<>> nodes_;
};

}  // namespace medal
