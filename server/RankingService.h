#pragma once
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "server/RankingApi.h"

namespace httplib {
class Server;
struct Request;
struct Response;
}  // namespace httplib

namespace medal {

// The ranking API (RankingApi) served over HTTP with JSON bodies (routes in server/API.md),
// with the framing checks, size limits and time-outs that make it safe to open to the network.
class RankingService {
public:
    explicit RankingService(std::unique_ptr<RankingApi> api);
    RankingService(const RankingService&) = delete;
    RankingService& operator=(const RankingService&) = delete;
    ~RankingService();

    // Binds `host`:`port` (0 picks a free port) and serves on background threads until Stop.
    // Throws std::runtime_error when the address cannot be bound.
    void Start(const std::string& host, int port);
    void Stop();
    int port() const { return port_; }
    RankingStore& store() { return api_->store(); }

private:
    using Request = httplib::Request;
    using Response = httplib::Response;

    void Route();

    std::unique_ptr<RankingApi> api_;
    const ServiceSettings& settings_;
    std::unique_ptr<httplib::Server> http_;
    std::thread listener_;
    std::atomic<bool> listening_{false};
    std::atomic<bool> listenEnded_{false};
    int port_ = 0;
    int listenSocket_ = -1;
};

}  // namespace medal
