#include "server/BoardCache.h"

namespace medal {

namespace {
// Rankings of many months pass through a long-running process; the boards read are a handful.
constexpr std::size_t kMaxNodes = 256;
}  // namespace

BoardCache::BoardCache(std::chrono::milliseconds maxAge) : maxAge_(maxAge) {}

BoardCache::Answer BoardCache::Get(const std::string& node, int limit,
                                   const std::function<std::string()>& load) {
    const auto startedAt = Clock::now();
    std::uint64_t generation = 0;
    {
        std::lock_guard lock(mutex_);
        auto& kept = nodes_[node];
        generation = kept.generation;
        const auto found = kept.byLimit.find(limit);
        if (found != kept.byLimit.end() && startedAt - found->second.madeAt < maxAge_) return found->second.answer;
    }
    // Read outside the lock: a slow database must not hold up the answers that are fresh.
    auto answer = std::make_shared<const std::string>(load());
    std::lock_guard lock(mutex_);
    if (nodes_.size() > kMaxNodes) nodes_.clear();
    auto& kept = nodes_[node];
    if (kept.generation == generation) kept.byLimit[limit] = {answer, startedAt};
    return answer;
}

void BoardCache::Drop(const std::string& node) {
    std::lock_guard lock(mutex_);
    auto& kept = nodes_[node];
    ++kept.generation;
    kept.byLimit.clear();
}

}  // namespace medal
