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

// The rankings in one SQLite file: write-ahead log, so readers never wait for the writer, and
// writes that arrive together committed in one transaction by a thread of their own. A commit
// ends with the log written to the kernel, so an answered write survives the end of the
// process, kill -9 included; the log reaches the disk at each checkpoint, so a power cut loses
// at most the writes answered since the last one and never leaves the file damaged. Another
// thread checkpoints every 50 ms; the committer also does, between two commits, once the
// log has grown to a few megabytes, so the log starts again instead of growing for good.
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
    // The batches of one transaction. Writers join the last group while the committer works
    // on an earlier one and sleep on their group's signal, so the end of a commit wakes its
    // writers at once and no other. Shared, so the committer may still hold it as the writers,
    // answered, let go.
    struct PendingGroup {
        std::vector<const WriteBatch*> batches;
        std::mutex mutex;
        std::condition_variable signal;
        bool done = false;
        std::exception_ptr failure;
    };

    std::unique_ptr<SqliteConnection> Open() const;
    void Commits();
    void CommitGroup(const PendingGroup& group);
    void Checkpoints();

    std::filesystem::path file_;
    int busyTimeoutMs_;
    std::size_t maxWritesPerCommit_;
    ConnectionPool<SqliteConnection> pool_;
    std::mutex queueMutex_;
    std::condition_variable queueWake_;
    std::deque<std::shared_ptr<PendingGroup>> queue_;
    bool committerStopping_ = false;
    std::mutex checkpointMutex_;
    std::condition_variable checkpointWake_;
    bool stopping_ = false;
    std::thread committer_;     // last: started once everything above exists
    std::thread checkpointer_;
};

}  // namespace medal
