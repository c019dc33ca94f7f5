#pragma once
#include <filesystem>
#include <memory>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "server/ConnectionPool.h"
#include "server/RankingStore.h"
#include "server/SqliteConnection.h"

namespace medal {

// The rankings in one SQLite file: write-ahead log, so readers never wait for the writer, full
// sync, so an answered write survives a power cut, and writes that arrive together committed
// in one transaction, so they share that sync. A thread of its own copies the log into the
// database, so no writer waits for that.
class SqliteRankingStore : public RankingStore {
public:
    SqliteRankingStore(std::filesystem::path file, int connections, int busyTimeoutMs,
                       std::size_t maxWritesPerCommit);
    ~SqliteRankingStore() override;

    void Commit(const WriteBatch& batch) override;
    std::optional<RankingEntry> Entry(const std::string& node, const std::string& uid) override;
    std::vector<RankingEntry> LastByOdds(const std::string& node, int limit) override;
    std::optional<std::string> Node(const std::string& path) override;
    std::string Describe() const override;

private:
    struct PendingWrite {
        explicit PendingWrite(const WriteBatch* written) : batch(written) {}
        const WriteBatch* batch;
        bool done = false;
        std::exception_ptr failure;
        std::condition_variable signal;
    };

    std::unique_ptr<SqliteConnection> Open() const;
    void CommitGroup(const std::vector<PendingWrite*>& group);
    void Checkpoints();

    std::filesystem::path file_;
    int busyTimeoutMs_;
    std::size_t maxWritesPerCommit_;
    std::mutex queueMutex_;
    std::deque<PendingWrite*> queue_;
    bool committing_ = false;
    ConnectionPool<SqliteConnection> pool_;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopping_ = false;
    std::thread checkpointer_;  // last: started once everything above exists
};

}  // namespace medal
