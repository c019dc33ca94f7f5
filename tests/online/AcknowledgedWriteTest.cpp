// Score writes that the service answered are in the database after the service is killed in
// the middle of a stream of concurrent writes, and nothing that was never sent is.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <thread>
#include <vector>

#include "online/OnlineTestKit.h"
#include "online/RankingServerProcess.h"
#include "online/TempFolder.h"

namespace medal::test {
namespace {

constexpr int kWriters = 8;           // concurrent connections, so commits take several writes each
constexpr int kPlayersPerWriter = 6;
constexpr int kWritesPerPlayer = 15;  // under the per-player burst, so no write is refused for its rate
constexpr int kKillAfterAnswers = 250;

struct Player {
    std::string uid;
    std::string token;
    std::atomic<int> sent{0};      // odds of the last write put on the wire
    std::atomic<int> answered{0};  // odds of the last write the service answered 200
};

TEST(AcknowledgedWrites, EveryAnsweredWriteOutlivesAKillOfTheService) {
    TempFolder data;
    const std::vector<std::string> unlimitedAddress = {"--per-address-limit", "1000000"};
    auto server = std::make_unique<RankingServerProcess>(data.path(), "", "", unlimitedAddress);
    const auto hostPort = [&] { return server->url().substr(server->url().find("//") + 2); };
    const std::string node = RankingNode("STRIKEGAME");

    std::vector<Player> players(kWriters * kPlayersPerWriter);
    {
        httplib::Client http("http://" + hostPort());
        for (auto& player : players) {
            const auto answer = http.Post("/v1/auth/anonymous", "{}", "application/json");
            ASSERT_TRUE(answer && answer->status == 200);
            const auto body = nlohmann::json::parse(answer->body);
            player.uid = body["uid"];
            player.token = body["token"];
        }
    }

    // Each writer raises its own players' odds by one a write, in turn, until the service dies.
    std::atomic<int> answers{0};
    std::atomic<int> writersDone{0};
    std::vector<std::thread> writers;
    for (int w = 0; w < kWriters; ++w) {
        writers.emplace_back([&, w] {
            httplib::Client http("http://" + hostPort());
            http.set_read_timeout(5, 0);
            struct Finished {
                std::atomic<int>& count;
                ~Finished() { ++count; }
            } finished{writersDone};
            for (int odds = 1; odds <= kWritesPerPlayer; ++odds) {
                for (int p = 0; p < kPlayersPerWriter; ++p) {
                    Player& player = players[static_cast<std::size_t>(w * kPlayersPerWriter + p)];
                    player.sent = odds;
                    const auto answer = http.Put(("/v1/db/" + node + "/" + player.uid).c_str(),
                                                 {{"Authorization", "Bearer " + player.token}},
                                                 EntryValue(player.uid, "p", 50 * odds, 50, static_cast<float>(odds)).dump(),
                                                 "application/json");
                    if (!answer) return;  // the service is gone
                    if (answer->status == 200) {
                        player.answered = odds;
                        ++answers;
                    }
                }
            }
        });
    }
    while (answers < kKillAfterAnswers && writersDone < kWriters) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server->Kill();
    for (auto& writer : writers) writer.join();
    ASSERT_LT(answers.load(), kWriters * kPlayersPerWriter * kWritesPerPlayer) << "the kill came after the last write";

    server = std::make_unique<RankingServerProcess>(data.path());
    httplib::Client http("http://" + hostPort());
    int stored = 0;
    for (const auto& player : players) {
        const auto answer = http.Get(("/v1/db/" + node + "/" + player.uid + "/odds").c_str());
        ASSERT_TRUE(answer && answer->status == 200);
        const auto value = nlohmann::json::parse(answer->body)["value"];
        const int odds = value.is_null() ? 0 : static_cast<int>(value.get<double>());
        EXPECT_GE(odds, player.answered.load()) << player.uid;
        EXPECT_LE(odds, player.sent.load()) << player.uid;
        stored += odds > 0;
    }
    EXPECT_GT(stored, 0);
    EXPECT_TRUE(server->StopCleanly());
}

}  // namespace
}  // namespace medal::test
