#pragma once
#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace medal {

// Token buckets keyed by a client address or a user id. Each key may spend `burst` requests at
// once and earns `perSecond` back over time, so a steady player never notices it and a flood
// from one source is cut off without slowing everyone else.
class RateLimiter {
public:
    struct Limit {
        double burst = 1.0;      // requests that may arrive back to back
        double perSecond = 1.0;  // requests earned back per second
    };

    explicit RateLimiter(Limit limit, std::size_t maxKeys = 100000);

    // Spends one request of `key`; false when its bucket is empty.
    bool Allow(const std::string& key);
    // Gives back one request spent by Allow, when another limit refused the same request.
    void Refund(const std::string& key);

private:
    using Clock = std::chrono::steady_clock;
    struct Bucket {
        double tokens = 0.0;
        Clock::time_point updated;
    };

    void Refill(Bucket& bucket, Clock::time_point now) const;
    void ForgetFullBuckets(Clock::time_point now);

    Limit limit_;
    std::size_t maxKeys_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
};

}  // namespace medal
