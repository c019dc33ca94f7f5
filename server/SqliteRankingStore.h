#pragma once
#include <filesystem>
#include <memory>
#include <mutex>

#include "server/ConnectionPool.h"
#include "server/RankingStore.h"
#include "server/SqliteConnection.h"

namespace medal {

// The rankings in one SQLite file: write-ahead log, so readers never wait for the writer, and
// full sync, so an answered write survives a power cut.
class SqliteRankingStore : public RankingStore {
public:
    SqliteRankingStore(std::filesystem::path file, int connections, int busyTimeoutMs);

    void Commit(const WriteBatch& batch) override;
    std::optional<RankingEntry> Entry(const std::string& node, const std::string& uid) override;
    std::vector<RankingEntry> LastByChild(const std::string& node, RankingOrder order,
                                          int limit) override;
    std::optional<std::string> Node(const std::string& path) override;
    std::string Describe() const override;

private:
    std::unique_ptr<SqliteConnection> Open() const;

    std::filesystem::path file_;
    int busyTimeoutMs_;
    std::mutex writeMutex_;
    ConnectionPool<SqliteConnection> pool_;
};

}  // namespace medal
