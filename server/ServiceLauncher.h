#pragma once
#include <memory>

#include "server/RankingService.h"
#include "server/ServiceOptions.h"

namespace medal {

// Opens the store and the secret that the options name and starts the service on them; shared
// by the service's own binary and the game's embedded copy.
class ServiceLauncher {
public:
    // Throws std::runtime_error (StoreError included) with a message for the operator.
    static std::unique_ptr<RankingService> Launch(const ServiceOptions& options,
                                                  const ServiceSettings& settings = {});
};

}  // namespace medal
