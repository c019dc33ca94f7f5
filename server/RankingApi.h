#pragma once
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "server/AccessRules.h"
#include "server/BoardCache.h"
#include "server/RankingStore.h"
#include "server/RateLimiter.h"
#include "server/ServiceSettings.h"
#include "server/TokenSigner.h"

namespace medal {

// One request of the routes in server/API.md, as it reached the service.
struct ApiRequest {
    std::string method;                             // GET, POST, PUT or PATCH
    std::string path;                               // decoded: "/v1/db/_2024_7_/VIDEOSLOT"
    std::multimap<std::string, std::string> params; // of the query
    std::string body;
    std::string authorization;                      // the Authorization header's value
    std::string peer;                               // the address the request came from
    std::string forwardedFor;                       // the X-Forwarded-For header's value
};

struct ApiAnswer {
    int status = 200;
    std::string body;  // JSON
};

// What the ranking service does with a request, whatever carried it: anonymous sign-in, set,
// multi-child update, read once and the board query, with the access rules, the rate limits and
// the board cache. The HTTP service (RankingService) serves it to the network; the game runs it
// in its own process when no service address is set. Safe to call from many threads at once.
class RankingApi {
public:
    RankingApi(std::unique_ptr<RankingStore> store, std::string secret, ServiceSettings settings = {});

    ApiAnswer Handle(const ApiRequest& request);
    static ApiAnswer Refusal(const ApiError& error);

    RankingStore& store() { return *store_; }
    const ServiceSettings& settings() const { return settings_; }

private:
    ApiAnswer SignIn(const ApiRequest& request);
    ApiAnswer Read(const ApiRequest& request, const NodePath& path);
    ApiAnswer Write(const ApiRequest& request, const NodePath& path, bool update);
    ApiAnswer Query(const ApiRequest& request, const NodePath& path);
    nlohmann::json ReadValue(const NodePath& path);
    std::optional<std::string> Authenticate(const ApiRequest& request) const;
    // Who sent the request, for the per-address limits: the peer, or the address a trusted
    // proxy forwarded; IPv6 addresses count by their /64, which one host holds whole.
    std::string ClientAddress(const ApiRequest& request) const;

    ServiceSettings settings_;
    std::unique_ptr<RankingStore> store_;
    TokenSigner signer_;
    AccessRules rules_;
    RateLimiter signInsPerAddress_;
    RateLimiter signInsOverall_;
    RateLimiter writesPerAddress_;
    RateLimiter writesPerUser_;
    BoardCache boards_;
};

}  // namespace medal
