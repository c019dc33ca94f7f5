/*
 * Keeps one token bucket per key and refills it from the elapsed time whenever a call needs it, so
 * no timer thread is involved. Allow and Refund share the table under one mutex. Refill and
 * ForgetFullBuckets take no lock themselves and rely on Allow holding it.
 */
#include "server/RateLimiter.h"

#include <algorithm>

namespace medal {

RateLimiter::RateLimiter(Limit limit, std::size_t maxKeys) : limit_(limit), maxKeys_(maxKeys) {}

bool RateLimiter::Allow(const std::string& key) {
    const auto now = Clock::now();
    std::lock_guard lock(mutex_);
    auto found = buckets_.find(key);
    if (found == buckets_.end()) {
        // The sweep visits the whole table, so it runs only when a new key meets maxKeys_ or more
        // buckets.
        if (buckets_.size() >= maxKeys_) ForgetFullBuckets(now);
        found = buckets_.emplace(key, Bucket{limit_.burst, now}).first;
    }
    Bucket& bucket = found->second;
    Refill(bucket, now);
    if (bucket.tokens < 1.0) return false;
    bucket.tokens -= 1.0;
    return true;
}

void RateLimiter::Refund(const std::string& key) {
    std::lock_guard lock(mutex_);
    const auto found = buckets_.find(key);
    // With a burst of 20, a bucket at 19.5 goes back to 20, not 20.5.
    if (found != buckets_.end()) found->second.tokens = std::min(limit_.burst, found->second.tokens + 1.0);
}

void RateLimiter::Refill(Bucket& bucket, Clock::time_point now) const {
    const double seconds = std::chrono::duration<double>(now - bucket.updated).count();
    bucket.tokens = std::min(limit_.burst, bucket.tokens + seconds * limit_.perSecond);
    bucket.updated = now;
}

// A full bucket carries no memory of past requests, so dropping it changes no decision; this
// keeps the table bounded when many addresses pass by once.
void RateLimiter::ForgetFullBuckets(Clock::time_point now) {
    for (auto it = buckets_.begin(); it != buckets_.end();) {
        Refill(it->second, now);
        it = it->second.tokens >= limit_.burst ? buckets_.erase(it) : std::next(it);
    }
}

}  // namespace medal
