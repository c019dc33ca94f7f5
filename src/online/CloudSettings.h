#pragma once

namespace medal {

// Tuning numbers of the cloud client.
struct CloudSettings {
    int connectTimeoutSeconds = 5;  // a service that is down is reported quickly
    int readTimeoutSeconds = 10;    // a stalled service becomes a fault the player can retry
    int writeTimeoutSeconds = 5;    // a request the service stops reading fails rather than hangs
    int builtInConnections = 2;     // database connections of the built-in copy: it serves one player
};

}  // namespace medal
