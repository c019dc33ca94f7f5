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
    std::string postgres;              // a connection string: store in PostgreSQL instead of SQLite
    std::filesystem::path secretFile;  // the token secret, instead of the one in dataDir
};

}  // namespace medal
