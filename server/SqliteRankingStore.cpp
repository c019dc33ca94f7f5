#include "server/SqliteRankingStore.h"

#include <algorithm>
#include <iostream>
#include <iterator>

namespace medal {

namespace {

// Often, so the log is mostly copied beside the commits and the committer's own checkpoint is short.
constexpr std::chrono::milliseconds kCheckpointInterval{50};
constexpr int kLogPagesPerCheckpoint = 2000;  // 8 MB of log

// Runs at each start, hence IF NOT EXISTS throughout. The primary key allows one entry per user
// and node, and the index lets the odds order be read backwards without sorting.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ranking_entries (
    node TEXT NOT NULL,
    uid TEXT NOT NULL,
    name TEXT NOT NULL,
    time_date TEXT NOT NULL,
    win INTEGER NOT NULL,
    bet INTEGER NOT NULL,
    odds REAL NOT NULL,
    PRIMARY KEY (node, uid)
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS ranking_entries_by_odds ON ranking_entries (node, odds, uid);
CREATE TABLE IF NOT EXISTS nodes (path TEXT PRIMARY KEY, value TEXT NOT NULL) WITHOUT ROWID;
)sql";

constexpr const char* kUpsertEntry = R"sql(
INSERT INTO ranking_entries (node, uid, name, time_date, win, bet, odds)
VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)
ON CONFLICT (node, uid) DO UPDATE SET
    name = excluded.name, time_date = excluded.time_date,
    win = excluded.win, bet = excluded.bet, odds = excluded.odds
WHERE excluded.odds > ranking_entries.odds)sql";

constexpr const char* kUpsertNode = R"sql(
INSERT INTO nodes (path, value) VALUES (?1, ?2)
ON CONFLICT (path) DO UPDATE SET value = excluded.value)sql";

constexpr const char* kSelectEntry =
    "SELECT uid, name, time_date, win, bet, odds FROM ranking_entries WHERE node = ?1 AND uid = ?2";

constexpr const char* kSelectNode = "SELECT value FROM nodes WHERE path = ?1";

// The newest-first scan with LIMIT walks the odds index and stops; the caller turns it round.
constexpr const char* kLastByOdds =
    "SELECT uid, name, time_date, win, bet, odds FROM ranking_entries WHERE node = ?1 "
    "ORDER BY odds DESC, uid DESC LIMIT ?2";

// The column numbers rely on every entry SELECT listing uid, name, time_date, win, bet, odds in
// that order.
RankingEntry ReadEntry(const SqliteStatement& row) {
    return RankingEntry{row.Text(0), row.Text(1), row.Text(2),
                        row.Integer(3), row.Integer(4), row.Real(5)};
}

}  // namespace

SqliteRankingStore::SqliteRankingStore(std::filesystem::path file, int connections,
                                       int busyTimeoutMs, std::size_t maxWritesPerCommit)
    : file_(std::move(file)),
      busyTimeoutMs_(busyTimeoutMs),
      maxWritesPerCommit_(maxWritesPerCommit),
      pool_(static_cast<std::size_t>(connections), [this] { return Open(); }) {
    auto connection = pool_.Acquire();
    connection->Exec("PRAGMA journal_mode = WAL");
    connection->Exec(kSchema);
    committer_ = std::thread([this] { Commits(); });
    checkpointer_ = std::thread([this] { Checkpoints(); });
}

std::unique_ptr<SqliteConnection> SqliteRankingStore::Open() const {
    auto connection = std::make_unique<SqliteConnection>(file_.string(), busyTimeoutMs_);
    connection->Exec("PRAGMA synchronous = NORMAL");
    // The checkpointer thread copies the log into the database beside the writers, but the
    // log starts again from its beginning only once a checkpoint has copied all of it, which
    // never happens while commits keep adding to it: under a steady load it grew by 380 MB a
    // second. So the committer, the only writer, also checkpoints between two commits once the
    // log holds kLogPagesPerCheckpoint pages; nothing is added meanwhile, so that checkpoint
    // copies all of it and the next commit starts the log again.
    connection->Exec(("PRAGMA wal_autocheckpoint = " + std::to_string(kLogPagesPerCheckpoint)).c_str());
    return connection;
}

void SqliteRankingStore::Checkpoints() {
    auto connection = Open();
    std::unique_lock lock(checkpointMutex_);
    while (!stopping_) {
        checkpointWake_.wait_for(lock, kCheckpointInterval);
        if (stopping_) break;
        lock.unlock();
        try {
            // PASSIVE copies what no reader still needs and never waits for a writer.
            connection->Exec("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const StoreError& failure) {
            std::cerr << "medal-ranking: checkpoint failed: " << failure.what() << std::endl;
        }
        lock.lock();
    }
}

SqliteRankingStore::~SqliteRankingStore() {
    {
        std::lock_guard lock(checkpointMutex_);
        stopping_ = true;
    }
    checkpointWake_.notify_one();
    checkpointer_.join();
    {
        std::lock_guard lock(queueMutex_);
        committerStopping_ = true;
    }
    queueWake_.notify_one();
    committer_.join();
}

// SQLite takes one writer at a time, so writes that arrive together share one transaction: the
// committer takes everything queued as soon as its previous commit ends, so a group is as
// large as the load that built up meanwhile. A writer returns only once the commit holding its
// batch has ended, with that commit's outcome. The committer stays awake while writes keep
// coming, so no commit waits for a sleeping thread to be scheduled.
void SqliteRankingStore::Commit(const WriteBatch& batch) {
    std::shared_ptr<PendingGroup> group;
    {
        std::lock_guard lock(queueMutex_);
        if (queue_.empty() || queue_.back()->batches.size() >= maxWritesPerCommit_) {
            queue_.push_back(std::make_shared<PendingGroup>());
        }
        group = queue_.back();
        group->batches.push_back(&batch);
    }
    queueWake_.notify_one();
    std::unique_lock lock(group->mutex);
    group->signal.wait(lock, [&] { return group->done; });
    if (group->failure) std::rethrow_exception(group->failure);
}

void SqliteRankingStore::Commits() {
    std::unique_lock lock(queueMutex_);
    while (true) {
        queueWake_.wait(lock, [&] { return committerStopping_ || !queue_.empty(); });
        if (queue_.empty()) return;  // stopping, and every write handed in has its answer
        const auto group = std::move(queue_.front());
        queue_.pop_front();
        lock.unlock();
        std::exception_ptr failure;
        try {
            CommitGroup(*group);
        } catch (...) {
            failure = std::current_exception();
        }
        {
            std::lock_guard done(group->mutex);
            group->failure = failure;
            group->done = true;
        }
        group->signal.notify_all();
        lock.lock();
    }
}

void SqliteRankingStore::CommitGroup(const PendingGroup& group) {
    auto connection = pool_.Acquire();
    // IMMEDIATE takes the write lock up front, so a second process's writer queues on the
    // busy timeout instead of failing when it tries to upgrade a read lock.
    connection->Exec("BEGIN IMMEDIATE");
    try {
        for (const WriteBatch* batch : group.batches) {
            for (const auto& [node, entry] : batch->entries) {
                connection->Statement(kUpsertEntry)
                    .Bind(1, node).Bind(2, entry.uid).Bind(3, entry.name).Bind(4, entry.timeDate)
                    .Bind(5, entry.win).Bind(6, entry.bet).Bind(7, entry.odds)
                    .Run();
            }
            for (const auto& [path, value] : batch->nodes) {
                connection->Statement(kUpsertNode).Bind(1, path).Bind(2, value).Run();
            }
        }
        connection->Exec("COMMIT");
    } catch (...) {
        try {
            connection->Exec("ROLLBACK");
        } catch (const StoreError&) {
            connection.MarkBroken();
        }
        throw;
    }
}

std::optional<RankingEntry> SqliteRankingStore::Entry(const std::string& node,
                                                      const std::string& uid) {
    auto connection = pool_.Acquire();
    auto row = connection->Statement(kSelectEntry);
    row.Bind(1, node).Bind(2, uid);
    if (!row.Step()) return std::nullopt;
    return ReadEntry(row);
}

std::vector<RankingEntry> SqliteRankingStore::LastByOdds(const std::string& node, int limit) {
    auto connection = pool_.Acquire();
    auto row = connection->Statement(kLastByOdds);
    row.Bind(1, node).Bind(2, static_cast<std::int64_t>(limit));
    std::vector<RankingEntry> entries;
    while (row.Step()) entries.push_back(ReadEntry(row));
    return {entries.rbegin(), entries.rend()};
}

std::optional<std::string> SqliteRankingStore::Node(const std::string& path) {
    auto connection = pool_.Acquire();
    auto row = connection->Statement(kSelectNode);
    row.Bind(1, path);
    if (!row.Step()) return std::nullopt;
    return row.Text(0);
}

std::string SqliteRankingStore::Describe() const { return "sqlite " + file_.string(); }

}  // namespace medal
