/*
 * Builds a running service from the options: folder, secret, store, then the service, which takes
 * ownership of the store and is started before it is returned. A failure at any step leaves as an
 * exception, and what was built so far is released.
 */
#include "server/ServiceLauncher.h"

#include "server/PostgresRankingStore.h"
#include "server/ServiceSecret.h"
#include "server/SqliteRankingStore.h"

namespace medal {

namespace {

void MakePrivateFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    // An existing folder keeps the permissions it has; only a newly created one is narrowed to its
    // owner.
    if (fs::exists(dir)) return;
    fs::create_directories(dir);
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
}

}  // namespace

std::unique_ptr<RankingService> ServiceLauncher::Launch(const ServiceOptions& options,
                                                        const ServiceSettings& settings) {
    // The folder holds the SQLite file and the generated secret, so it is left alone only when
    // both --postgres and --secret-file are given.
    const bool needsDataDir = options.postgres.empty() || options.secretFile.empty();
    if (needsDataDir) MakePrivateFolder(options.dataDir);
    std::string secret = options.secretFile.empty() ? ServiceSecret::LoadOrCreate(options.dataDir)
                                                    : ServiceSecret::Load(options.secretFile);
    std::unique_ptr<RankingStore> store;
    if (options.postgres.empty()) {
        store = std::make_unique<SqliteRankingStore>(options.dataDir / "ranking.sqlite3",
                                                     settings.storeConnections, settings.storeTimeoutMs);
    } else {
        store = std::make_unique<PostgresRankingStore>(options.postgres, settings.storeConnections,
                                                       settings.storeTimeoutMs);
    }
    auto service = std::make_unique<RankingService>(std::move(store), std::move(secret), settings);
    service->Start(options.host, options.port);
    return service;
}

}  // namespace medal
