/*
 * Builds a ready RankingApi from the options: it picks the database, loads the secret, adjusts the
 * settings and hands all three over. The data folder is made private before anything is read from
 * it or created in it. Any failure on the way leaves as an exception, so the caller gets a
 * complete API or none.
 */
#include "server/ApiLauncher.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "server/ServiceSecret.h"
#include "server/SqliteRankingStore.h"

namespace medal {

namespace {

// The folder and everything the service keeps in it are the service user's alone, also when
// they were made earlier with looser modes.
void MakePrivateFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    // Replace sets exactly these modes, dropping group and other bits that an existing folder
    // still has.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace);
    for (const auto& file : fs::directory_iterator(dir)) {
        if (file.is_regular_file()) {
            fs::permissions(file.path(), fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        }
    }
}

// SQLite makes its -wal and -shm files with the process's umask.
class PrivateFiles {
public:
    // With mask 077 a file requested as 0666 is created as 0600. The mask belongs to the whole
    // process, so the destructor puts the old one back, also when Open throws.
    PrivateFiles() : old_(::umask(077)) {}
    ~PrivateFiles() { ::umask(old_); }

private:
    mode_t old_;
};

std::string ReadConninfo(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw std::runtime_error("cannot read the PostgreSQL connection string from " + file.string());
    std::ostringstream text;
    text << in.rdbuf();
    // Editors usually end a file with a line break, which isn't part of the connection string;
    // only trailing breaks are cut.
    std::string conninfo = text.str();
    while (!conninfo.empty() && (conninfo.back() == '\n' || conninfo.back() == '\r')) conninfo.pop_back();
    if (conninfo.empty()) throw std::runtime_error(file.string() + " holds no PostgreSQL connection string");
    return conninfo;
}

}  // namespace

std::unique_ptr<RankingApi> ApiLauncher::Open(const ServiceOptions& options, const ServiceSettings& settings,
                                               const PostgresOpener& openPostgres) {
    // A named file wins over a string given directly. If both are empty, the store is SQLite.
    const std::string postgres = options.postgresFile.empty() ? options.postgres : ReadConninfo(options.postgresFile);
    // The folder holds the SQLite database and the generated secret. With PostgreSQL and a secret
    // file neither is needed, and the folder isn't touched.
    const bool needsDataDir = postgres.empty() || options.secretFile.empty();
    PrivateFiles privateFiles;
    if (needsDataDir) MakePrivateFolder(options.dataDir);
    std::string secret = options.secretFile.empty() ? ServiceSecret::LoadOrCreate(options.dataDir)
                                                    : ServiceSecret::Load(options.secretFile);
    std::unique_ptr<RankingStore> store;
    if (postgres.empty()) {
        store = std::make_unique<SqliteRankingStore>(options.dataDir / "ranking.sqlite3", settings.storeConnections,
                                                     settings.storeTimeoutMs, settings.maxWritesPerCommit);
    } else if (openPostgres) {
        store = openPostgres(postgres, settings);
    } else {
        throw std::runtime_error("this program stores in SQLite only");
    }
    // The overrides go into a copy, as the caller's settings are const. A limit of zero or less
    // keeps the configured ones.
    ServiceSettings served = settings;
    if (!options.trustedProxy.empty()) served.trustedProxy = options.trustedProxy;
    if (options.perAddressLimit > 0) {
        const RateLimiter::Limit raised{options.perAddressLimit, options.perAddressLimit};
        served.signInsPerAddress = served.signInsOverall = served.writesPerAddress = raised;
    }
    return std::make_unique<RankingApi>(std::move(store), std::move(secret), served);
}

}  // namespace medal
