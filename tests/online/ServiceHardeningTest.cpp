// What the ranking service does against abuse beyond refusing a bad request: it keeps the best
// entry, its limits spend nothing for requests it refuses, it answers whole bodies only, it
// keeps the connection's framing, it will not share its port and its files are private.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <fstream>

#include "online/OnlineTestKit.h"
#include "online/TempFolder.h"
#include "server/ServiceLauncher.h"

namespace medal::test {
namespace {

// Start has to run before the other helpers, because both pointers are null until then. SignUp,
// Put and Stored share one HTTP client, while Raw opens a socket of its own for requests that
// client would not send as written.
class ServiceHardening : public ::testing::Test {
protected:
    // Port 0 lets the system pick a free port, which port() then reports, so test runs do not
    // collide. The data goes in a subfolder so that a test can prepare that folder beforehand or
    // put a second service's folder beside it.
    void Start(ServiceSettings settings = {}) {
        ServiceOptions options;
        options.port = 0;
        options.dataDir = data_.path() / "service";
        service_ = ServiceLauncher::Launch(options, settings);
        http_ = std::make_unique<httplib::Client>("127.0.0.1", service_->port());
    }

    struct Player {
        std::string uid;
        httplib::Headers auth;
    };
    // A refused or unanswered sign-in gives a Player with an empty uid, and that is what the limit
    // tests check. The headers parameter lets them pretend to come from other addresses.
    Player SignUp(const httplib::Headers& headers = {}) {
        const auto answer = http_->Post("/v1/auth/anonymous", headers, "{}", "application/json");
        if (!answer || answer->status != 200) return {};
        const auto body = nlohmann::json::parse(answer->body);
        return {body["uid"], {{"Authorization", "Bearer " + body["token"].get<std::string>()}}};
    }
    // Gives the HTTP status, or 0 when no answer came at all, so a dropped connection shows up as
    // a wrong status instead of a null dereference.
    int Put(const Player& player, const nlohmann::json& entry, const std::string& game = "VIDEOSLOT") {
        const std::string target = "/v1/db/" + RankingNode(game) + "/" + player.uid;
        const auto answer = http_->Put(target.c_str(), player.auth, entry.dump(), "application/json");
        return answer ? answer->status : 0;
    }
    // Sends no Authorization header, so it also relies on entries being readable without a token.
    nlohmann::json Stored(const Player& player) {
        const std::string target = "/v1/db/" + RankingNode("VIDEOSLOT") + "/" + player.uid;
        return nlohmann::json::parse(http_->Get(target.c_str())->body)["value"];
    }
    // What came back on one connection for `request`, read until the service closes it or 1 s passes.
    std::string Raw(const std::string& request) {
        // A plain socket sends the bytes exactly as given. An HTTP client would write its own
        // headers and lengths, and the malformed framing under test would never reach the service.
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(service_->port()));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(::send(fd, request.data(), request.size(), 0), static_cast<ssize_t>(request.size()));
        // Without this limit the loop below would hang on a service that keeps the connection
        // open. The second counts for each recv, not for the whole answer.
        timeval wait{1, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string answer;
        char buffer[4096];
        // recv gives 0 when the service closes and -1 on a timeout or error. Both end the loop,
        // and what arrived before is kept.
        for (ssize_t n; (n = ::recv(fd, buffer, sizeof buffer, 0)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
        ::close(fd);
        return answer;
    }

    // Members are destroyed in reverse order: first the client, then the service, and last the
    // folder, so the files are not removed under a running service.
    TempFolder data_;
    std::unique_ptr<RankingService> service_;
    std::unique_ptr<httplib::Client> http_;
};

// The search moves on by one character, so overlapping matches count too: "aa" is found twice in
// "aaa".
int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// All four entries have odds equal to win ÷ bet, for example 800 ÷ 20 = 40, so what decides is
// their rank and not their validity. The name tells which of them was stored.
TEST_F(ServiceHardening, KeepsEachPlayersBestEntryAndAWorseOneIsASuccessThatChangesNothing) {
    Start();
    const Player player = SignUp();
    EXPECT_EQ(Put(player, EntryValue(player.uid, "first", 1000, 20, 50.0f)), 200);
    EXPECT_EQ(Put(player, EntryValue(player.uid, "worse", 800, 20, 40.0f)), 200);
    EXPECT_EQ(Stored(player)["name"], "first");
    // A tie does not replace the stored entry: the player who repeats 50.0 keeps the name "first".
    EXPECT_EQ(Put(player, EntryValue(player.uid, "equal", 1000, 20, 50.0f)), 200);
    EXPECT_EQ(Stored(player)["name"], "first");
    EXPECT_EQ(Put(player, EntryValue(player.uid, "better", 1200, 20, 60.0f)), 200);
    EXPECT_EQ(Stored(player)["name"], "better");
    EXPECT_EQ(Stored(player)["odds"], 60.0);
}

// Each entry carries odds as its game computes them. Strike wins 24,999,000 on 50,000, which is
// 499.98. Overcome wins 99,899,001 on 99,999, which is 999; that win is above 2^24 and odd, so a
// check that put it in a float would already have rounded it.
TEST_F(ServiceHardening, AcceptsWhatEachGameCanProduceWithItsOwnRounding) {
    Start();
    const Player player = SignUp();
    // Strike: win = totalWin × betLV, bet = betLV × 50, odds = totalWin ÷ 50 in single precision.
    EXPECT_EQ(Put(player, EntryValue(player.uid, "s", 24999 * 1000, 50000, 24999.0f / 50.0f), "STRIKEGAME"), 200);
    // Overcome: the multiplier, at its cap, over the largest bet.
    EXPECT_EQ(Put(player, EntryValue(player.uid, "o", 999 * 99999, 99999, 999.0f), "OVERCOMEGAME"), 200);
    // Video slot: a win that no float holds exactly.
    EXPECT_EQ(Put(player, EntryValue(player.uid, "v", 12345677, 60, 12345677.0f / 60.0f)), 200);
}

TEST_F(ServiceHardening, RequestsWithoutAValidTokenOrWithARefusedWriteSpendNoBudget) {
    ServiceSettings settings;
    // Three writes pass at once, and the refill is so slow that nothing noticeable comes back
    // while the test runs. Both limits are equal, so a refused request charged to either the
    // address or the user would show.
    settings.writesPerAddress = {3.0, 0.001};
    settings.writesPerUser = {3.0, 0.001};
    Start(settings);
    const Player player = SignUp();
    // The right uid with a made-up token: the 401 must come from the token, not from a mismatch
    // between player and path.
    const Player forger{player.uid, {{"Authorization", "Bearer forged"}}};
    // Sixty refused writes against a budget of three. Had even one been charged, the three good
    // writes below would not all get 200.
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(Put({player.uid, {}}, EntryValue(player.uid, "x", 1000, 20, 50.0f)), 401);
        EXPECT_EQ(Put(forger, EntryValue(player.uid, "x", 1000, 20, 50.0f)), 401);
        EXPECT_EQ(Put(player, EntryValue(player.uid, "x", 1000, 20, 99.0f)), 400);  // odds not win ÷ bet
    }
    // Each entry beats the one before, with odds of 50, 100 and 150, so all three change the
    // stored row and use up the budget.
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(Put(player, EntryValue(player.uid, "me", 1000 * i, 20, 50.0f * i)), 200) << i;
    // This entry is valid and better (5000 ÷ 20 = 250), so only the spent budget can refuse it.
    // The stored odds then stay at 150.
    EXPECT_EQ(Put(player, EntryValue(player.uid, "me", 5000, 20, 250.0f)), 429);
    EXPECT_EQ(Stored(player)["odds"], 150.0);
}

TEST_F(ServiceHardening, BehindATrustedProxyEachForwardedAddressHasItsOwnSignIns) {
    ServiceSettings settings;
    settings.signInsPerAddress = {2.0, 0.001};
    // The test's client connects over loopback, so the service sees it as the proxy and takes the
    // player's address from the header.
    settings.trustedProxy = "127.0.0.1";
    Start(settings);
    const httplib::Headers first = {{"X-Forwarded-For", "203.0.113.9, 198.51.100.1"}};
    const httplib::Headers second = {{"X-Forwarded-For", "198.51.100.2"}};
    EXPECT_FALSE(SignUp(first).uid.empty());
    EXPECT_FALSE(SignUp(first).uid.empty());
    EXPECT_TRUE(SignUp(first).uid.empty());  // the proxy's last address counts, not what the client put before it
    // The first address has spent its two sign-ins, but this one still has its own budget.
    EXPECT_FALSE(SignUp(second).uid.empty());
}

// With no proxy configured, all three sign-ins count against the loopback address they really come
// from. The third is refused although its header names a new address.
TEST_F(ServiceHardening, WithoutATrustedProxyAForwardedAddressIsIgnored) {
    ServiceSettings settings;
    settings.signInsPerAddress = {2.0, 0.001};
    Start(settings);
    for (int i = 0; i < 2; ++i) EXPECT_FALSE(SignUp({{"X-Forwarded-For", "198.51.100." + std::to_string(i)}}).uid.empty());
    EXPECT_TRUE(SignUp({{"X-Forwarded-For", "198.51.100.7"}}).uid.empty());
}

// Each sign-in names a different address and so uses just one from that address's own budget. The
// fourth can therefore only fail on the limit shared by all addresses.
TEST_F(ServiceHardening, SignInsFromEverywhereTogetherAreBounded) {
    ServiceSettings settings;
    settings.signInsOverall = {3.0, 0.001};
    settings.trustedProxy = "127.0.0.1";
    Start(settings);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(SignUp({{"X-Forwarded-For", "192.0.2." + std::to_string(i)}}).uid.empty());
    EXPECT_TRUE(SignUp({{"X-Forwarded-For", "192.0.2.99"}}).uid.empty());
}

TEST_F(ServiceHardening, ARangeHeaderGetsTheWholeAnswer) {
    Start();
    const Player player = SignUp();
    ASSERT_EQ(Put(player, EntryValue(player.uid, "me", 1000, 20, 50.0f)), 200);
    const std::string board = "/v1/db/" + RankingNode("VIDEOSLOT") + "?orderBy=odds&limitToLast=50";
    const auto whole = http_->Get(board.c_str());
    // Each "0-" asks for the whole body again. Growing by 3 characters from 8 to 6002, the header
    // ends up with 1,999 ranges, so a server that honoured it would send the board almost 2,000
    // times.
    std::string ranges = "bytes=0-";
    while (ranges.size() < 6000) ranges += ",0-";
    const auto ranged = http_->Get(board.c_str(), {{"Range", ranges}});
    ASSERT_TRUE(whole && ranged);
    // 200 and not 206: the header is ignored, not answered in part or refused.
    EXPECT_EQ(ranged->status, 200);
    EXPECT_EQ(ranged->body, whole->body);
    EXPECT_FALSE(ranged->has_header("Content-Range"));
}

struct Framing {
    const char* name;
    std::string request;  // followed on the same connection by a read of the time node
    const char* status;   // the status line's code of the one answer
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Framing. Failures then show the case's name instead of the raw request.
void PrintTo(const Framing& framing, std::ostream* out) { *out << framing.name; }

// The base fixture already derives from Test, so the parameter comes in through
// WithParamInterface; TestWithParam would add Test a second time.
class ServiceFraming : public ServiceHardening, public ::testing::WithParamInterface<Framing> {};

// The follow-up read goes out in the same send as the refused request. If the service lost track
// of where that request ends and read on, the follow-up would bring a second status line and a
// body with "value".
TEST_P(ServiceFraming, IsAnsweredOnceAndWhatFollowsIsNeverTakenForARequest) {
    Start();
    const std::string follow = "GET /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\n\r\n";
    const std::string answer = Raw(GetParam().request + follow);
    EXPECT_EQ(Count(answer, "HTTP/1.1 "), 1) << answer;
    EXPECT_TRUE(answer.starts_with(std::string("HTTP/1.1 ") + GetParam().status)) << answer;
    EXPECT_EQ(answer.find("\"value\""), std::string::npos) << answer;
}

// 3e8 is 1000 in hexadecimal, the size of each chunk. The total is rounded up to whole chunks:
// 9000 gives nine, 1500 would give two. The zero chunk at the end makes the body complete, so its
// size is the only thing to refuse.
std::string Chunked(std::size_t bytes) {
    std::string body;
    for (std::size_t sent = 0; sent < bytes; sent += 1000) body += "3e8\r\n" + std::string(1000, 'a') + "\r\n";
    return body + "0\r\n\r\n";
}

// With two lengths, reading 2 leaves the follow-up as a request, while reading 40 swallows 38 of
// its 39 bytes. In LengthAndChunked both headers happen to agree on five bytes, and it must still
// be refused. The 9000-byte bodies are well formed and get 413, whether or not their size is
// announced.
INSTANTIATE_TEST_SUITE_P(Requests, ServiceFraming, ::testing::Values(
    Framing{"TwoContentLengths",
            "PUT /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nContent-Length: 2\r\nContent-Length: 40\r\n\r\n{}", "400"},
    Framing{"LengthAndChunked",
            "PUT /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\nTransfer-Encoding: chunked\r\n\r\n0\r\n\r\n",
            "400"},
    Framing{"UnknownTransferCoding",
            "PUT /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: gzip, chunked\r\n\r\n0\r\n\r\n", "400"},
    Framing{"OversizedChunkedBody",
            "PUT /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n" + Chunked(9000), "413"},
    Framing{"OversizedBodyWithALength",
            "PUT /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nContent-Length: 9000\r\n\r\n" + std::string(9000, 'a'), "413"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ServiceHardening, ASecondServiceOnTheSamePortFailsToStartAndSaysWhy) {
    Start();
    ServiceOptions options;
    options.port = service_->port();
    // A folder of its own leaves the port as the only thing the two services compete for.
    options.dataDir = data_.path() / "second";
    try {
        // Launch has to throw before it returns. An exception that is not a std::runtime_error
        // would escape the handler and fail the test as well.
        ServiceLauncher::Launch(options);
        ADD_FAILURE() << "a second service started on port " << options.port;
    } catch (const std::runtime_error& failure) {
        EXPECT_NE(std::string(failure.what()).find("another service"), std::string::npos) << failure.what();
    }
    EXPECT_EQ(http_->Get("/v1/db/_TIME_")->status, 200);  // the first one still serves
}

TEST_F(ServiceHardening, TheDataFolderAndItsFilesArePrivateWhateverModesTheyHad) {
    // The same path that Start uses, so the service finds the folder and the database file already
    // there with open modes. The modes are set explicitly because those given at creation depend
    // on the umask.
    const auto dir = data_.path() / "service";
    std::filesystem::create_directories(dir);
    std::filesystem::permissions(dir, std::filesystem::perms(0755));
    std::ofstream(dir / "ranking.sqlite3").close();
    std::filesystem::permissions(dir / "ranking.sqlite3", std::filesystem::perms(0644));
    Start();
    const Player player = SignUp();
    ASSERT_EQ(Put(player, EntryValue(player.uid, "me", 1000, 20, 50.0f)), 200);  // makes the -wal and -shm files
    auto mode = [](const std::filesystem::path& path) {
        struct stat info {};
        EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
        return info.st_mode & 0777;
    };
    EXPECT_EQ(mode(dir), 0700u);
    // Runs while the service is still up, so the files that exist only while the database is open
    // are checked too.
    for (const auto& file : std::filesystem::directory_iterator(dir)) EXPECT_EQ(mode(file.path()), 0600u) << file.path();
}

TEST_F(ServiceHardening, ABoardReadAfterAWriteOfThisProcessShowsTheWrite) {
    Start();
    const std::string board = "/v1/db/" + RankingNode("VIDEOSLOT") + "?orderBy=odds&limitToLast=50";
    // The same address is read again after the write. If the write left the cached board in place,
    // the second read would still show no children.
    EXPECT_EQ(nlohmann::json::parse(http_->Get(board.c_str())->body)["children"].size(), 0u);  // now cached
    const Player player = SignUp();
    ASSERT_EQ(Put(player, EntryValue(player.uid, "me", 1000, 20, 50.0f)), 200);
    const auto children = nlohmann::json::parse(http_->Get(board.c_str())->body)["children"];
    ASSERT_EQ(children.size(), 1u);
    EXPECT_EQ(children[0]["key"], player.uid);
}

}  // namespace
}  // namespace medal::test
