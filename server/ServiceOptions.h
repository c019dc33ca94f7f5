#pragma once
#include <filesystem>
#include <string>

namespace medal {

// Where the service listens and what it stores in, as given on its command line or chosen by
// the game for its embedded copy.
struct ServiceOptions {
    std::string host = "127.0.0.1";
    int port = 8787;                   // 0 picks a free port
    std::filesystem::path dataDir;     // the SQLite file and the generated token secret
    // Store in PostgreSQL instead of SQLite: the connection string, read from `postgresFile`
    // or the environment, never from the command line, where every user can read it.
    std::string postgres;
    std::filesystem::path postgresFile;
    std::string trustedProxy;          // the reverse proxy whose X-Forwarded-For is believed
    double perAddressLimit = 0;        // > 0: sign-ins and writes per address (burst and per second), for load runs
    std::filesystem::path secretFile;  // the token secret, instead of the one in dataDir
};

}  // namespace medal
