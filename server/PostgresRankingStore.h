#pragma once
#include <memory>
#include <string>

#include <pqxx/connection>

#include "server/ConnectionPool.h"
#include "server/RankingStore.h"
#include "server/ApiLauncher.h"

namespace medal {

// The rankings in a PostgreSQL database, so that many service processes can share them. Each
// worker thread borrows its own connection; the schema is created once under an advisory lock,
// so processes starting together do not trip over each other.
class PostgresRankingStore : public RankingStore {
public:
    PostgresRankingStore(const std::string& conninfo, int connections, int statementTimeoutMs);
    // For ApiLauncher::Open, in the programs that serve from PostgreSQL.
    static ApiLauncher::PostgresOpener Opener();

    void Commit(const WriteBatch& batch) override;
    std::optional<RankingEntry> Entry(const std::string& node, const std::string& uid) override;
    std::vector<RankingEntry> LastByOdds(const std::string& node, int limit) override;
    std::optional<std::string> Node(const std::string& path) override;
    std::string Describe() const override;

private:
    std::unique_ptr<pqxx::connection> Open() const;
    template <class Work>
    auto Run(Work&& work);

    std::string conninfo_;
    std::string description_;
    int statementTimeoutMs_;
    ConnectionPool<pqxx::connection> pool_;
};

}  // namespace medal
