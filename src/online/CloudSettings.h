#pragma once

namespace medal {

// Tuning numbers of the cloud client.
struct CloudSettings {
    int connectTimeoutSeconds = 5;  // a service that is down is reported quickly
    int readTimeoutSeconds = 10;    // a stalled service becomes a fault the player can retry
    int writeTimeoutSeconds = 5;    // a request the service stops reading fails rather than hangs
    int builtInThreads = 2;         // the built-in service serves one player: the game's worker and a spare
};

}  // namespace medal
