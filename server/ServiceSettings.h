#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "server/RateLimiter.h"

namespace medal {

// What one game's results can be, as the game bounds them: a value outside these is forged.
struct GameBounds {
    std::int64_t minBet;  // the smallest stake the game takes
    std::int64_t maxBet;  // the largest
    double maxOdds;       // the largest win ÷ bet the game can pay
};

// Every tuning number of the ranking service in one place.
struct ServiceSettings {
    // HTTP serving.
    int workerThreads = 256;           // connections served at once: an idle keep-alive client holds one for keepAliveTimeoutSeconds
    int listenBacklog = 1024;          // connections the kernel holds for the accept loop
    int keepAliveMaxRequests = 1000;   // requests per connection before it is closed, so no client keeps a worker for good
    int keepAliveTimeoutSeconds = 2;   // an idle connection gives its worker back after this
    int readTimeoutSeconds = 5;        // a client that stalls mid-request loses its connection after this
    int writeTimeoutSeconds = 5;       // a client that stops reading its answer loses it after this
    std::size_t maxBodyBytes = 4096;   // an entry is about 200 bytes; leaves room for a 64-character name in any script
    std::size_t maxPathBytes = 256;    // the longest legal path is under 80 bytes
    std::size_t maxSegmentBytes = 64;  // user ids are 32 characters
    std::size_t maxSegments = 4;       // month / game / user / value
    std::size_t maxUpdateChildren = 3;   // an update writes one player's entries: one per game at most
    std::size_t maxResponseBytes = 65536;  // 100 entries of 64 four-byte characters fit; nothing larger is ever sent
    // The address of a reverse proxy in front of the service, whose X-Forwarded-For names the
    // player; "" trusts no forwarded address and counts every request by its peer.
    std::string trustedProxy;

    // Storage.
    int storeConnections = 8;   // database connections per process; a few processes stay under PostgreSQL's default 100
    int storeTimeoutMs = 5000;  // a write waits this long for a busy database before it fails
    std::size_t maxWritesPerCommit = 512;  // writes that share one SQLite commit and its sync
    int boardCacheMs = 1000;    // a board read is at most this stale; each process drops a month's board on its own writes

    // What a ranking entry may hold.
    std::size_t maxNameCodePoints = 64;  // longer than any name the name window accepts
    std::size_t maxTimeDateBytes = 16;   // "12/31" is 5
    std::int64_t maxCount = 2147483647;  // win and bet are 32-bit counters in the game
    int maxLimitToLast = 100;            // the board asks for 50; bounds the work and size of one query
    int rankingUtcOffsetHours = 9;       // the game dates its monthly rankings in Japan time
    int previousMonthGraceMinutes = 10;  // a game that ended just before the month turned still reaches its month
    double oddsTolerance = 1e-6;         // the game divides win by bet in single precision
    GameBounds strikeBounds{50, 50000, 25000.0 / 50.0};         // bet level 1 to 1000 at 50 a level; wins stop at 25,000 units
    GameBounds overcomeBounds{10, 99999, 999.0};                // bets 10 to 99,999; the multiplier stops at 999
    GameBounds videoSlotBounds{20, 10000, 99999999.0 / 20.0};  // bet level 1 to 500 at 20 a level; wins stop at 99,999,999

    // Rate limits. Writes are charged only once the token and the write have been checked.
    RateLimiter::Limit signInsPerAddress{100.0, 100.0 / 3600.0};  // a household or school behind one address: 100 new players an hour
    RateLimiter::Limit signInsOverall{2000.0, 20.0};              // new players from everywhere: bounds the users a spread-out attacker can make
    RateLimiter::Limit writesPerAddress{200.0, 20.0};              // many players behind one address
    RateLimiter::Limit writesPerUser{20.0, 1.0};                   // a player writes the time and one entry per game
};

}  // namespace medal
