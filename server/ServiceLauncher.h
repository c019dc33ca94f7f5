#pragma once
#include <functional>
#include <memory>
#include <string>

#include "server/RankingService.h"
#include "server/ServiceOptions.h"

namespace medal {

// Opens the store and the secret that the options name and starts the service on them; shared
// by the service's own binary and the game's embedded copy.
class ServiceLauncher {
public:
    // Opens a PostgreSQL store. Only the service's binary carries one (PostgresStoreOpener), so
    // the game's embedded copy, which stores in SQLite, does not link the PostgreSQL client.
    using PostgresOpener =
        std::function<std::unique_ptr<RankingStore>(const std::string& conninfo, const ServiceSettings& settings)>;

    // Throws std::runtime_error (StoreError included) with a message for the operator.
    static std::unique_ptr<RankingService> Launch(const ServiceOptions& options,
                                                  const ServiceSettings& settings = {},
                                                  const PostgresOpener& postgres = {});
};

}  // namespace medal
