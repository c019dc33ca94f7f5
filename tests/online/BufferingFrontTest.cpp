// The service behind its nginx front (server/deploy) as it is deployed: players' requests are
// answered while slow and idle sockets are held open against the front.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <arpa/inet.h>
#include <csignal>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include "online/ChildProcess.h"
#include "online/OnlineTestKit.h"
#include "online/TempFolder.h"
#include "server/ServiceLauncher.h"

namespace medal::test {
namespace {

constexpr const char* kNginx = "/usr/sbin/nginx";
// Connections that stop in the middle of a request header; the idle ones send nothing at all.
constexpr int kSlowSockets = 200;
constexpr int kIdleSockets = 64;

// Binding to port 0 makes the kernel pick a free loopback port, and getsockname reads its number
// back. The socket is closed before returning so that nginx can bind the port itself.
int FreePort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

// Returns a connected socket that the caller must close, or -1 with nothing left open when the
// connection fails, as it does while nginx is still starting.
int Connect(int port) {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? fd : (::close(fd), -1);
}

// Puts an nginx child process in front of a freshly launched service, with the files of both in
// one temporary folder. Members are destroyed in reverse order, so nginx goes before the service
// it forwards to, and the folder goes last.
class BufferingFront : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip leaves SetUp at once with nginx_ still null, and TearDown runs all the same,
        // which is why it tests the pointer.
        if (!std::filesystem::exists(kNginx)) GTEST_SKIP() << kNginx << " is not installed (scripts/packages.txt has it)";
        ServiceOptions options;
        // Port 0 leaves the choice to the system; the port really in use is read from the service
        // when the configuration is filled in.
        options.port = 0;
        options.dataDir = data_.path() / "service";
        options.trustedProxy = "127.0.0.1";
        service_ = ServiceLauncher::Launch(options);

        port_ = FreePort();
        const auto prefix = data_.path() / "nginx";
        std::filesystem::create_directories(prefix);
        // The deployed configuration serves as a template in which only the two ports and the
        // prefix folder are replaced, so the limits under test are those of that file.
        std::ifstream in(MEDAL_NGINX_CONF);
        std::stringstream conf;
        conf << in.rdbuf();
        std::string text = std::regex_replace(conf.str(), std::regex("@LISTEN@"), std::to_string(port_));
        text = std::regex_replace(text, std::regex("@SERVICE@"), std::to_string(service_->port()));
        text = std::regex_replace(text, std::regex("@PREFIX@"), prefix.string());
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before nginx reads it.
        std::ofstream(prefix / "nginx.conf") << text;
        // With its daemon mode off, nginx stays in the foreground as the direct child, so the
        // signal and the exit code in TearDown belong to its master process.
        nginx_ = std::make_unique<ChildProcess>(std::vector<std::string>{
            kNginx, "-p", prefix.string(), "-e", (prefix / "error.log").string(), "-c", (prefix / "nginx.conf").string(),
            "-g", "daemon off;"});
        // Tries up to 200 times with pauses of 20 ms, about 4 s in all, until the port accepts a
        // connection.
        for (int i = 0; i < 200; ++i) {
            if (const int fd = Connect(port_); fd >= 0) {
                ::close(fd);
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        FAIL() << "nginx did not start";
    }
    void TearDown() override {
        if (nginx_) {
            nginx_->Signal(SIGTERM);
            // Wait gives -1 for a process it had to kill, so 0 means that nginx ended by itself
            // within the 5 s.
            EXPECT_EQ(nginx_->Wait(std::chrono::seconds(5)), 0);
        }
    }

    TempFolder data_;
    std::unique_ptr<RankingService> service_;
    std::unique_ptr<ChildProcess> nginx_;
    int port_ = 0;
};

TEST_F(BufferingFront, PlayersAreServedWhileSlowAndIdleSocketsAreHeldOpen) {
    std::vector<int> held;
    for (int i = 0; i < kSlowSockets + kIdleSockets; ++i) {
        const int fd = Connect(port_);
        ASSERT_GE(fd, 0);
        if (i < kSlowSockets) {
            // The blank line that ends a header is missing, so the request stays incomplete and
            // the receiver keeps waiting for the rest.
            const std::string head = "GET /v1/db/_TIME_ HTTP/1.1\r\nHost: x\r\nX-Slow: a";
            ASSERT_EQ(::send(fd, head.data(), head.size(), 0), static_cast<ssize_t>(head.size()));
        }
        held.push_back(fd);
    }
    // More held sockets than the service has threads: straight at it, these would take them all.
    ASSERT_GT(held.size(), static_cast<std::size_t>(ServiceSettings{}.workerThreads));

    httplib::Client http("127.0.0.1", port_);
    // A request stuck behind the held sockets fails at this limit instead of hanging the test.
    http.set_read_timeout(2, 0);
    const auto node = RankingNode("VIDEOSLOT");
    for (int p = 0; p < 20; ++p) {
        const auto signUp = http.Post("/v1/auth/anonymous", "{}", "application/json");
        ASSERT_TRUE(signUp && signUp->status == 200) << p;
        const auto body = nlohmann::json::parse(signUp->body);
        const std::string uid = body["uid"];
        // The win is 20 * (p + 1) on a bet of 20, so the odds match at p + 1: for p = 4, 100 / 20
        // = 5.
        const auto write = http.Put(("/v1/db/" + node + "/" + uid).c_str(),
                                    {{"Authorization", "Bearer " + body["token"].get<std::string>()}},
                                    EntryValue(uid, "p", 20 * (p + 1), 20, static_cast<float>(p + 1)).dump(),
                                    "application/json");
        ASSERT_TRUE(write && write->status == 200) << p;
        const auto board = http.Get(("/v1/db/" + node + "?orderBy=odds&limitToLast=50").c_str());
        ASSERT_TRUE(board && board->status == 200) << p;
        // The board grows by one a round and 20 players stay under the limit of 50, so an outdated
        // board from the front would show up as a wrong count.
        EXPECT_EQ(nlohmann::json::parse(board->body)["children"].size(), static_cast<std::size_t>(p + 1));
    }
    for (const int fd : held) ::close(fd);
}

TEST_F(BufferingFront, RefusesWhatTheServiceRefusesBeforeItReachesIt) {
    httplib::Client http("127.0.0.1", port_);
    const auto huge = http.Put("/v1/db/_TIME_", std::string(9000, 'a'), "application/json");
    ASSERT_TRUE(huge);
    EXPECT_EQ(huge->status, 413);
    const auto node = RankingNode("VIDEOSLOT");
    // Grows from 8 characters by 3 a turn to 6002, which makes 1999 ranges that each cover the
    // whole answer.
    std::string ranges = "bytes=0-";
    while (ranges.size() < 6000) ranges += ",0-";
    const auto ranged = http.Get(("/v1/db/" + node + "?orderBy=odds&limitToLast=50").c_str(), {{"Range", ranges}});
    ASSERT_TRUE(ranged);
    // An honoured range would be answered with 206; a plain 200 means the whole board was sent
    // once and the header was ignored.
    EXPECT_EQ(ranged->status, 200);
    EXPECT_FALSE(ranged->has_header("Content-Range"));
}

}  // namespace
}  // namespace medal::test
