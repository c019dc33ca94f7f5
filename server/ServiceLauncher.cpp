/*
 * Opens the API first and starts listening second, so the caller gets a service already bound to
 * its port, or an exception and no service.
 */
#include "server/ServiceLauncher.h"

namespace medal {

std::unique_ptr<RankingService> ServiceLauncher::Launch(const ServiceOptions& options,
                                                        const ServiceSettings& settings,
                                                        const ApiLauncher::PostgresOpener& postgres) {
    auto service = std::make_unique<RankingService>(ApiLauncher::Open(options, settings, postgres));
    service->Start(options.host, options.port);
    return service;
}

}  // namespace medal
