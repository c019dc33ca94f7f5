#pragma once
#include <cstddef>
#include <cstdint>

#include "server/RateLimiter.h"

namespace medal {

// Every tuning number of the ranking service in one place.
struct ServiceSettings {
    // HTTP serving.
    int workerThreads = 32;            // connections served at once: an idle keep-alive client holds one for keepAliveTimeoutSeconds
    int keepAliveMaxRequests = 100;    // requests per connection before it is closed, so no client keeps a worker for good
    int keepAliveTimeoutSeconds = 2;   // an idle connection gives its worker back after this
    int readTimeoutSeconds = 5;        // a client that stalls mid-request loses its connection after this
    int writeTimeoutSeconds = 5;       // a client that stops reading its answer loses it after this
    std::size_t maxBodyBytes = 4096;   // an entry is about 200 bytes; leaves room for a 64-character name in any script
    std::size_t maxPathBytes = 256;    // the longest legal path is under 80 bytes
    std::size_t maxSegmentBytes = 64;  // user ids are 32 characters
    std::size_t maxSegments = 4;       // month / game / user / value

    // Storage.
    int storeConnections = 8;   // database connections per process; a few processes stay under PostgreSQL's default 100
    int storeTimeoutMs = 5000;  // a write waits this long for a busy database before it fails

    // What a ranking entry may hold.
    std::size_t maxNameCodePoints = 64;  // longer than any name the name window accepts
    std::size_t maxTimeDateBytes = 16;   // "12/31" is 5
    std::int64_t maxCount = 2147483647;  // win and bet are 32-bit counters in the game
    int maxLimitToLast = 1000;           // the board asks for 50; bounds the work of one query
    int rankingUtcOffsetHours = 9;       // the game dates its monthly rankings in Japan time

    // Rate limits.
    RateLimiter::Limit signInsPerAddress{100.0, 100.0 / 3600.0};  // a household or school behind one address: 100 new players an hour
    RateLimiter::Limit writesPerAddress{200.0, 20.0};              // many players behind one address
    RateLimiter::Limit writesPerUser{20.0, 1.0};                   // a player writes the time and one entry per game
};

}  // namespace medal
