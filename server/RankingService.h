#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/AccessRules.h"
#include "server/BoardCache.h"
#include "server/RankingStore.h"
#include "server/RateLimiter.h"
#include "server/ServiceSettings.h"
#include "server/TokenSigner.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace medal {

// The ranking database over HTTP with JSON bodies (routes in server/API.md): anonymous
// sign-in, set, multi-child update, read once and ordered queries, with the access rules,
// size limits, time-outs and rate limits that make it safe to open to the network.
class RankingService {
public:
    RankingService(std::unique_ptr<RankingStore> store, std::string secret,
                   ServiceSettings settings = {});
    RankingService(const RankingService&) = delete;
    RankingService& operator=(const RankingService&) = delete;
    ~RankingService();

    // Binds `host`:`port` (0 picks a free port) and serves on background threads until Stop.
    // Throws std::runtime_error when the address cannot be bound.
    void Start(const std::string& host, int port);
    void Stop();
    int port() const { return port_; }
    RankingStore& store() { return *store_; }

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void Route();
    void SignIn(const Request& req, Response& res);
    void Read(const Request& req, Response& res);
    void Write(const Request& req, Response& res, const std::string& body, bool update);
    void Query(const NodePath& path, const Request& req, Response& res);
    nlohmann::json ReadValue(const NodePath& path);
    std::optional<std::string> Authenticate(const Request& req) const;
    // Who sent the request, for the per-address limits: the peer, or the address a trusted
    // proxy forwarded; IPv6 addresses count by their /64, which one host holds whole.
    std::string ClientAddress(const Request& req) const;

    ServiceSettings settings_;
    std::unique_ptr<RankingStore> store_;
    TokenSigner signer_;
    AccessRules rules_;
    RateLimiter signInsPerAddress_;
    RateLimiter signInsOverall_;
    RateLimiter writesPerAddress_;
    RateLimiter writesPerUser_;
    BoardCache boards_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::atomic<bool> listening_{false};
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;
    int listenSocket_ = -1;
};

}  // namespace medal
