#pragma once
#include <memory>

#include "server/ApiLauncher.h"
#include "server/RankingService.h"

namespace medal {

// Starts the HTTP service over the store and secret that the options name; used by the
// service's own binary and by tests and benches that need a real service.
class ServiceLauncher {
public:
    // Throws std::runtime_error (StoreError included) with a message for the operator.
    static std::unique_ptr<RankingService> Launch(const ServiceOptions& options,
                                                  const ServiceSettings& settings = {},
                                                  const ApiLauncher::PostgresOpener& postgres = {});
};

}  // namespace medal
