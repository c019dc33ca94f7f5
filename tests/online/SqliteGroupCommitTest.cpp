// The SQLite store under writes from many threads at once: every answered write stored, and a
// log that stays bounded while the writes never pause.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <thread>
#include <vector>

#include "online/TempFolder.h"
#include "server/SqliteRankingStore.h"

namespace medal::test {
namespace {

constexpr int kThreads = 8;
constexpr int kWritesPerThread = 1500;
constexpr std::size_t kMaxWritesPerCommit = 512;
const std::string kNode = "_2027_1_/STRIKEGAME";

WriteBatch EntryWrite(int thread, int index) {
    // Ids spread over the key space like the service's random ones, so writes touch many pages.
    const std::string uid = std::to_string((thread * 7919 + index * 104729) % 1000003) + "-" + std::to_string(thread);
    WriteBatch batch;
    batch.entries.push_back({kNode, RankingEntry{uid, "p", "1/3", 50L * (index + 1), 50, double(index + 1)}});
    return batch;
}

TEST(SqliteGroupCommit, ConcurrentWritesAreAllStoredAndTheLogStaysBounded) {
    TempFolder data;
    const auto file = data.path() / "ranking.sqlite3";
    SqliteRankingStore store(file, 4, 5000, kMaxWritesPerCommit);
    std::atomic<std::uintmax_t> largestLog{0};
    std::atomic<bool> writing{true};
    std::thread watcher([&] {
        std::error_code error;
        while (writing) {
            const auto size = std::filesystem::file_size(file.string() + "-wal", error);
            if (!error && size > largestLog) largestLog = size;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    std::vector<std::thread> writers;
    for (int t = 0; t < kThreads; ++t) {
        writers.emplace_back([&, t] {
            for (int i = 0; i < kWritesPerThread; ++i) store.Commit(EntryWrite(t, i));
        });
    }
    for (auto& writer : writers) writer.join();
    writing = false;
    watcher.join();

    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kWritesPerThread; i += 97) {
            const auto expected = EntryWrite(t, i).entries.front().second;
            EXPECT_EQ(store.Entry(kNode, expected.uid), expected) << t << " " << i;
        }
    }
    // 12,000 writes to rows spread over the file put about 100 MB through the log; it
    // starts again from its beginning after each checkpoint of the committer instead.
    EXPECT_LT(largestLog.load(), 32u << 20);
}

}  // namespace
}  // namespace medal::test
