#pragma once
#include <functional>
#include <memory>
#include <string>

#include "server/RankingApi.h"
#include "server/ServiceOptions.h"

namespace medal {

// Opens the store and the secret that the options name and makes the ranking API over them:
// for the HTTP service, and for the game's own copy, which answers in-process with no HTTP.
class ApiLauncher {
public:
    // Opens a PostgreSQL store. Only the service's binary carries one (PostgresRankingStore::
    // Opener), so the game's own copy, which stores in SQLite, does not link the client.
    using PostgresOpener =
        std::function<std::unique_ptr<RankingStore>(const std::string& conninfo, const ServiceSettings& settings)>;

    // Throws std::runtime_error (StoreError included) with a message for the operator.
    static std::unique_ptr<RankingApi> Open(const ServiceOptions& options, const ServiceSettings& settings = {},
                                            const PostgresOpener& postgres = {});
};

}  // namespace medal
