/*
 * Turns HTTP requests into calls on the store and the results into JSON answers. The constructor
 * wires the handlers through Route, Start binds and runs the accept loop on its own thread, and
 * Stop ends it. A write passes the address limit, the token, the user limit, the path, the JSON
 * parse and the access rules, in that order, before the store commits it. A read needs no token
 * and ends in ReadValue or, with query parameters, in Query. Handlers run concurrently on pool
 * threads and share the store, signer, rules and limiters.
 */
#include "server/RankingService.h"

#include <httplib.h>

#include <charconv>
#include <chrono>
#include <iostream>

namespace medal {

namespace {

constexpr std::string_view kDbPrefix = "/v1/db";
constexpr const char* kJson = "application/json";

void Answer(httplib::Response& res, int status, const nlohmann::json& body) {
    res.status = status;
    res.set_content(body.dump(), kJson);
}

void Refuse(httplib::Response& res, const ApiError& error) {
    Answer(res, error.status, {{"error", error.code}, {"message", error.message}});
}

std::int64_t NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

const ApiError kBadPath{400, "invalid_path",
                        "a path is up to four segments of letters, digits, '_' and '-'"};
const ApiError kStoreFailed{500, "store_failed", "the database did not answer; nothing was written"};

// What the library answers by itself (too large, unknown route, bad request line) gets a
// JSON body like every other refusal.
ApiError LibraryRefusal(int status) {
    switch (status) {
        case 404: return {status, "not_found", "no such route"};
        case 405: return {status, "method_not_allowed", "that method is not served here"};
        case 413: return {status, "body_too_large", "the body is larger than the service accepts"};
        case 414: return {status, "path_too_long", "the request line is too long"};
        default:
            if (status >= 500) return {status, "internal_error", "the request could not be served"};
            return {status, "bad_request", "the request could not be read"};
    }
}

// The database path of a /v1/db route, without its leading slash.
std::optional<NodePath> PathOf(const httplib::Request& req, const ServiceSettings& settings) {
    // Group 1 is what follows /v1/db: "/a/b" is parsed as "a/b". For a bare /v1/db it is empty,
    // and substr(1) would throw there, hence the 0.
    const std::string tail = req.matches[1].str();
    return NodePath::Parse(std::string_view(tail).substr(tail.empty() ? 0 : 1), settings);
}

// ReadValue looks up the last path segment among these keys and OrderByName accepts the same six,
// so the two lists have to stay in step.
nlohmann::json EntryJson(const RankingEntry& entry) {
    return {{"name", entry.name}, {"id", entry.uid},   {"timeDate", entry.timeDate},
            {"win", entry.win},   {"bet", entry.bet},  {"odds", entry.odds}};
}

std::optional<RankingOrder> OrderByName(const std::string& key) {
    static const std::pair<const char*, RankingOrder> kOrders[] = {
        {"name", RankingOrder::Name}, {"id", RankingOrder::Id},   {"timeDate", RankingOrder::TimeDate},
        {"win", RankingOrder::Win},   {"bet", RankingOrder::Bet}, {"odds", RankingOrder::Odds}};
    for (const auto& [name, order] : kOrders) {
        if (key == name) return order;
    }
    return std::nullopt;
}

}  // namespace

// settings_ is declared before rules_ and the limiters, so it is ready when they are built from
// it. Route runs in the body because it needs http_.
RankingService::RankingService(std::unique_ptr<RankingStore> store, std::string secret,
                               ServiceSettings settings)
    : settings_(settings),
      store_(std::move(store)),
      signer_(std::move(secret)),
      rules_(settings_),
      signInsPerAddress_(settings_.signInsPerAddress),
      writesPerAddress_(settings_.writesPerAddress),
      writesPerUser_(settings_.writesPerUser),
      http_(std::make_unique<httplib::Server>()) {
    Route();
}

// A std::thread destroyed while still joinable ends the process, and running handlers use the
// members, so the server is stopped before any member goes.
RankingService::~RankingService() { Stop(); }

void RankingService::Route() {
    auto& http = *http_;
    const auto threads = static_cast<std::size_t>(settings_.workerThreads);
    // The server calls this factory when it starts listening, after Route has returned, so the
    // count is captured by value. The server owns the returned pool.
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_tcp_nodelay(true);  // else small answers wait on Nagle plus delayed ACK
    http.set_keep_alive_max_count(static_cast<std::size_t>(settings_.keepAliveMaxRequests));
    http.set_keep_alive_timeout(settings_.keepAliveTimeoutSeconds);
    http.set_read_timeout(settings_.readTimeoutSeconds, 0);
    http.set_write_timeout(settings_.writeTimeoutSeconds, 0);
    http.set_payload_max_length(settings_.maxBodyBytes);

    // The routes match with std::regex, whose matcher recurses per character: turn away a
    // long path before it gets there.
    http.set_pre_routing_handler([this](const Request& req, Response& res) {
        // The 1 is the slash after the prefix: with a maxPathBytes of 100, the longest path let
        // through is 6 + 1 + 100 = 107 characters. The check covers every route, not just the
        // database ones.
        if (req.path.size() <= kDbPrefix.size() + 1 + settings_.maxPathBytes) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Refuse(res, kBadPath);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& res) {
        // This handler also sees refusals written by the service's own handlers. Those already
        // have a body, which must not be replaced by the general text for their status.
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res, LibraryRefusal(res.status));
        return httplib::Server::HandlerResponse::Handled;
    }));
    http.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        Refuse(res, {500, "internal_error", "the request could not be served"});
    });

    http.Post("/v1/auth/anonymous", [this](const Request& req, Response& res) { SignIn(req, res); });
    // The optional group lets /v1/db itself match, while /v1/dbx matches nothing and gets the 404
    // answer.
    const std::string db = R"(/v1/db(/.*)?)";
    http.Get(db, [this](const Request& req, Response& res) { Read(req, res); });
    http.Put(db, [this](const Request& req, Response& res) { Write(req, res, false); });
    http.Patch(db, [this](const Request& req, Response& res) { Write(req, res, true); });
}

void RankingService::Start(const std::string& host, int port) {
    // Both ways of binding are brought to one convention, the bound port or -1. port_ is set
    // before the listener thread exists, so port() is right once Start returns, also when port 0
    // was asked for.
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (port_ < 0) throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port));
    listener_ = std::thread([this] {
        http_->listen_after_bind();
        // Set however the loop ends, so that the wait in Start finishes even if listening fails at
        // once.
        listenEnded_ = true;
    });
    // Stop is ignored until the accept loop runs, so wait for it before anyone may call Stop.
    while (!http_->is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http_->is_running()) {
        // The thread has to be joined before the throw. listening_ is still false here, so a later
        // Stop does nothing and does not join again.
        listener_.join();
        throw std::runtime_error("cannot serve on " + host + ":" + std::to_string(port_));
    }
    listening_ = true;
}

void RankingService::Stop() {
    // The exchange lets one caller through, so a second Stop, or the destructor after an explicit
    // Stop, returns without joining twice.
    if (!listening_.exchange(false)) return;
    http_->stop();
    listener_.join();
}

// The new user id is not written to the store; the client proves it later by sending the token
// back.
void RankingService::SignIn(const Request& req, Response& res) {
    if (!signInsPerAddress_.Allow(req.remote_addr)) {
        return Refuse(res, {429, "too_many_sign_ins", "too many sign-ins from this address; try later"});
    }
    const std::string uid = TokenSigner::NewUserId();
    Answer(res, 200, {{"uid", uid}, {"token", signer_.Issue(uid)}});
}

std::optional<std::string> RankingService::Authenticate(const Request& req) const {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string header = req.get_header_value("Authorization");
    // The match is exact, so "bearer x" is turned down. A missing header reads as an empty string
    // and ends here too.
    if (!std::string_view(header).starts_with(kBearer)) return std::nullopt;
    return signer_.Verify(std::string_view(header).substr(kBearer.size()));
}

void RankingService::Write(const Request& req, Response& res, bool update) {
    // Counted before the token is checked, so requests with bad tokens also use up the address's
    // allowance.
    if (!writesPerAddress_.Allow(req.remote_addr)) {
        return Refuse(res, {429, "too_many_writes", "too many writes from this address; try later"});
    }
    const auto uid = Authenticate(req);
    if (!uid) return Refuse(res, {401, "unauthenticated", "a write needs a valid token"});
    // Keyed by the id from the verified token, so a request without a valid token cannot spend a
    // user's allowance.
    if (!writesPerUser_.Allow(*uid)) {
        return Refuse(res, {429, "too_many_writes", "too many writes from this user; try later"});
    }
    const auto path = PathOf(req, settings_);
    if (!path) return Refuse(res, kBadPath);
    // The false turns off parse exceptions; bad JSON comes back as a discarded value instead.
    const auto body = nlohmann::json::parse(req.body, nullptr, false);
    if (body.is_discarded()) return Refuse(res, {400, "invalid_json", "the body is not JSON"});

    auto outcome = update ? rules_.ForUpdate(*path, body, *uid, NowMs())
                          : rules_.ForSet(*path, body, *uid, NowMs());
    // The outcome holds either an error or a batch, so once this has returned on an error,
    // std::get below cannot throw.
    if (const auto* error = std::get_if<ApiError>(&outcome)) return Refuse(res, *error);
    try {
        store_->Commit(std::get<WriteBatch>(outcome));
    } catch (const StoreError& failure) {
        std::cerr << "medal-ranking: write failed: " << failure.what() << std::endl;
        return Refuse(res, kStoreFailed);
    }
    Answer(res, 200, {{"ok", true}});
}

void RankingService::Read(const Request& req, Response& res) {
    const auto path = PathOf(req, settings_);
    if (!path) return Refuse(res, kBadPath);
    // Unknown parameters are refused, not ignored: a misspelt limitToLst would otherwise return
    // the whole node's read result in place of a query.
    for (const auto& [name, value] : req.params) {
        if (name != "orderBy" && name != "limitToLast") {
            return Refuse(res, {400, "invalid_query", "unknown parameter " + name});
        }
    }
    try {
        // Either parameter alone also leads to Query, which refuses because the other reads as
        // empty. The call sits inside the try so that its store failures are answered below.
        if (req.has_param("orderBy") || req.has_param("limitToLast")) return Query(*path, req, res);
        if (auto error = rules_.ForRead(*path)) return Refuse(res, *error);
        Answer(res, 200, {{"value", ReadValue(*path)}});
    } catch (const StoreError& failure) {
        std::cerr << "medal-ranking: read failed: " << failure.what() << std::endl;
        Refuse(res, kStoreFailed);
    }
}

// Something absent is answered as JSON null with status 200, not as a 404.
nlohmann::json RankingService::ReadValue(const NodePath& path) {
    const auto& segments = path.segments();
    switch (path.kind()) {
        case NodePath::Kind::Time:
        case NodePath::Kind::TimeValue: {
            const auto text = store_->Node(segments[0]);
            if (!text) return nullptr;
            auto value = nlohmann::json::parse(*text);
            if (path.kind() == NodePath::Kind::Time) return value;
            // The contains check comes first because operator[] throws when the stored JSON is not
            // an object; contains is then simply false.
            return value.contains(segments[1]) ? value[segments[1]] : nlohmann::json();
        }
        case NodePath::Kind::RankingEntry:
        case NodePath::Kind::RankingValue: {
            const auto entry = store_->Entry(path.rankingNode(), segments[2]);
            if (!entry) return nullptr;
            auto value = EntryJson(*entry);
            if (path.kind() == NodePath::Kind::RankingEntry) return value;
            return value.contains(segments[3]) ? value[segments[3]] : nlohmann::json();
        }
        default:
            return nullptr;
    }
}

void RankingService::Query(const NodePath& path, const Request& req, Response& res) {
    if (auto error = rules_.ForQuery(path)) return Refuse(res, *error);
    const auto order = OrderByName(req.get_param_value("orderBy"));
    if (!order) return Refuse(res, {400, "invalid_query", "orderBy names one of the six values of an entry"});
    const std::string limitText = req.get_param_value("limitToLast");
    int limit = 0;
    const auto [end, error] = std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
    // from_chars must consume the whole text: "10" passes, "10x" stops early, "" and "+5" do not
    // parse, and 99999999999 is out of range for an int.
    if (error != std::errc() || end != limitText.data() + limitText.size() || limit < 1 ||
        limit > settings_.maxLimitToLast) {
        return Refuse(res, {400, "invalid_query",
                            "limitToLast is a whole number from 1 to " + std::to_string(settings_.maxLimitToLast)});
    }
    // An array keeps the store's ascending order, which an object would lose by sorting its keys.
    // With limitToLast=3 on win, the highest win comes last.
    auto children = nlohmann::json::array();
    for (const auto& entry : store_->LastByChild(path.rankingNode(), *order, limit)) {
        children.push_back({{"key", entry.uid}, {"value", EntryJson(entry)}});
    }
    Answer(res, 200, {{"children", children}});
}

}  // namespace medal
