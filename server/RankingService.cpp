#include "server/RankingService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <charconv>
#include <chrono>
#include <iostream>

namespace medal {

namespace {

constexpr std::string_view kDbPrefix = "/v1/db";
constexpr const char* kJson = "application/json";
constexpr std::size_t kOversizedBodyReadFactor = 16;  // how far past the limit a chunked body is read to its end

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
        case 416: return {status, "range_not_served", "the service answers whole bodies only"};
        case 414: return {status, "path_too_long", "the request line is too long"};
        default:
            if (status >= 500) return {status, "internal_error", "the request could not be served"};
            return {status, "bad_request", "the request could not be read"};
    }
}

// The database path of a /v1/db route, without its leading slash.
std::optional<NodePath> PathOf(const httplib::Request& req, const ServiceSettings& settings) {
    const std::string tail = req.matches[1].str();
    return NodePath::Parse(std::string_view(tail).substr(tail.empty() ? 0 : 1), settings);
}

nlohmann::json EntryJson(const RankingEntry& entry) {
    return {{"name", entry.name}, {"id", entry.uid},   {"timeDate", entry.timeDate},
            {"win", entry.win},   {"bet", entry.bet},  {"odds", entry.odds}};
}

// A refusal of how the request is framed: the rest of the connection cannot be trusted to
// start where this request ends. The library closes the connection after a 400.
std::optional<ApiError> FramingRefusal(const httplib::Request& req) {
    const auto lengths = req.get_header_value_count("Content-Length");
    const bool chunked = req.has_header("Transfer-Encoding");
    if (lengths > 1) return ApiError{400, "bad_request", "one Content-Length header at most"};
    if (lengths == 1 && chunked) return ApiError{400, "bad_request", "Content-Length or Transfer-Encoding, not both"};
    if (chunked && req.get_header_value("Transfer-Encoding") != "chunked") {
        return ApiError{400, "bad_request", "the only transfer coding taken is chunked"};
    }
    return std::nullopt;
}


}  // namespace

RankingService::RankingService(std::unique_ptr<RankingStore> store, std::string secret,
                               ServiceSettings settings)
    : settings_(settings),
      store_(std::move(store)),
      signer_(std::move(secret)),
      rules_(settings_),
      signInsPerAddress_(settings_.signInsPerAddress),
      signInsOverall_(settings_.signInsOverall),
      writesPerAddress_(settings_.writesPerAddress),
      writesPerUser_(settings_.writesPerUser),
      boards_(std::chrono::milliseconds(settings_.boardCacheMs)),
      http_(std::make_unique<httplib::Server>()) {
    Route();
}

RankingService::~RankingService() { Stop(); }

void RankingService::Route() {
    auto& http = *http_;
    const auto threads = static_cast<std::size_t>(settings_.workerThreads);
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_tcp_nodelay(true);  // else small answers wait on Nagle plus delayed ACK
    http.set_keep_alive_max_count(static_cast<std::size_t>(settings_.keepAliveMaxRequests));
    http.set_keep_alive_timeout(settings_.keepAliveTimeoutSeconds);
    http.set_read_timeout(settings_.readTimeoutSeconds, 0);
    http.set_write_timeout(settings_.writeTimeoutSeconds, 0);
    // Bodies over maxBodyBytes are refused by the write handlers, which read them to their end
    // so the next request on the connection starts where it should; the library's own bound,
    // which leaves the body unread, only stops the largest.
    http.set_payload_max_length(settings_.maxBodyBytes * kOversizedBodyReadFactor);
    // Listens without SO_REUSEPORT, so a second service on the same port fails to start instead
    // of quietly taking half of the connections. The socket is kept to deepen its backlog once
    // bound: the library listens with a backlog of 5, and a burst of new connections beyond
    // that waits a second or more for the kernel to take its SYN again.
    http.set_socket_options([this](socket_t sock) {
        int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        listenSocket_ = sock;
    });

    http.set_pre_routing_handler([this](const Request& req, Response& res) {
        // Every answer is whole: the library would otherwise cut any answer, a refusal too, into
        // as many parts as a Range header lists (a 6 KB header made a 313 MB answer). The request
        // is the library's own non-const object, handed here as const; its ranges are a public field.
        const_cast<Request&>(req).ranges.clear();
        if (const auto framing = FramingRefusal(req)) {
            Refuse(res, *framing);
            return httplib::Server::HandlerResponse::Handled;
        }
        // The routes match with std::regex, whose matcher recurses per character: turn away a
        // long path before it gets there.
        if (req.path.size() <= kDbPrefix.size() + 1 + settings_.maxPathBytes) {
            return httplib::Server::HandlerResponse::Unhandled;
        }
        Refuse(res, kBadPath);
        return httplib::Server::HandlerResponse::Handled;
    });
    http.set_post_routing_handler([this](const Request&, Response& res) {
        if (res.body.size() > settings_.maxResponseBytes) {
            Refuse(res, {500, "internal_error", "the answer would be larger than the service sends"});
        }
    });
    http.set_error_handler(httplib::Server::HandlerWithResponse([](const Request&, Response& res) {
        if (!res.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        Refuse(res, LibraryRefusal(res.status));
        return httplib::Server::HandlerResponse::Handled;
    }));
    http.set_exception_handler([](const Request&, Response& res, std::exception_ptr) {
        Refuse(res, {500, "internal_error", "the request could not be served"});
    });

    http.Post("/v1/auth/anonymous", [this](const Request& req, Response& res) { SignIn(req, res); });
    const std::string db = R"(/v1/db(/.*)?)";
    http.Get(db, [this](const Request& req, Response& res) { Read(req, res); });
    // Bodies are read here, not by the library, so that a chunked body is bounded like one with
    // a length and gets the same 413. An oversized body is read on to its end, up to a bound,
    // and dropped.
    auto write = [this](bool update) {
        return [this, update](const Request& req, Response& res, const httplib::ContentReader& reader) {
            std::string body;
            std::size_t received = 0;
            const bool read = reader([&](const char* data, std::size_t length) {
                received += length;
                if (received <= settings_.maxBodyBytes) body.append(data, length);
                return received <= settings_.maxBodyBytes * kOversizedBodyReadFactor;
            });
            const bool declaredTooLarge = req.get_header_value_count("Content-Length") == 1 &&
                                          req.get_header_value<std::uint64_t>("Content-Length") > settings_.maxBodyBytes;
            if (received > settings_.maxBodyBytes || declaredTooLarge) {
                return Refuse(res, LibraryRefusal(413));
            }
            if (!read) return Refuse(res, {400, "bad_request", "the body could not be read"});
            Write(req, res, body, update);
        };
    };
    http.Put(db, write(false));
    http.Patch(db, write(true));
}

void RankingService::Start(const std::string& host, int port) {
    port_ = port == 0 ? http_->bind_to_any_port(host) : (http_->bind_to_port(host, port) ? port : -1);
    if (port_ < 0) {
        throw std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) +
                                 " (is another service already listening there?)");
    }
    ::listen(listenSocket_, settings_.listenBacklog);
    listener_ = std::thread([this] {
        http_->listen_after_bind();
        listenEnded_ = true;
    });
    // Stop is ignored until the accept loop runs, so wait for it before anyone may call Stop.
    while (!http_->is_running() && !listenEnded_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!http_->is_running()) {
        listener_.join();
        throw std::runtime_error("cannot serve on " + host + ":" + std::to_string(port_));
    }
    listening_ = true;
}

void RankingService::Stop() {
    if (!listening_.exchange(false)) return;
    http_->stop();
    listener_.join();
}

std::string RankingService::ClientAddress(const Request& req) const {
    std::string address = req.remote_addr;
    if (!settings_.trustedProxy.empty() && address == settings_.trustedProxy) {
        // The proxy appends the address it saw to whatever the client sent: only the last
        // one is the proxy's word.
        const std::string forwarded = req.get_header_value("X-Forwarded-For");
        const auto comma = forwarded.rfind(',');
        std::string last = forwarded.substr(comma == std::string::npos ? 0 : comma + 1);
        last.erase(0, last.find_first_not_of(' '));
        last.erase(last.find_last_not_of(' ') + 1);
        if (!last.empty()) address = last;
    }
    if (address.find(':') == std::string::npos) return address;
    // The first four groups of an IPv6 address; "::" inside them stands for zero groups.
    std::string prefix;
    int groups = 0;
    for (std::size_t i = 0; i < address.size() && groups < 4; ++i) {
        if (address[i] == ':') {
            ++groups;
            if (i + 1 < address.size() && address[i + 1] == ':') break;
        }
        prefix += address[i];
    }
    return prefix + "::/64";
}

void RankingService::SignIn(const Request& req, Response& res) {
    const std::string address = ClientAddress(req);
    if (!signInsPerAddress_.Allow(address)) {
        return Refuse(res, {429, "too_many_sign_ins", "too many sign-ins from this address; try later"});
    }
    if (!signInsOverall_.Allow("")) {
        signInsPerAddress_.Refund(address);
        return Refuse(res, {429, "too_many_sign_ins", "too many sign-ins at the moment; try later"});
    }
    const std::string uid = TokenSigner::NewUserId();
    Answer(res, 200, {{"uid", uid}, {"token", signer_.Issue(uid)}});
}

std::optional<std::string> RankingService::Authenticate(const Request& req) const {
    constexpr std::string_view kBearer = "Bearer ";
    const std::string header = req.get_header_value("Authorization");
    if (!std::string_view(header).starts_with(kBearer)) return std::nullopt;
    return signer_.Verify(std::string_view(header).substr(kBearer.size()));
}

// The token and the write are checked before any limit is charged: a request without a valid
// token or with a write the rules refuse costs no one's budget.
void RankingService::Write(const Request& req, Response& res, const std::string& text, bool update) {
    const auto uid = Authenticate(req);
    if (!uid) return Refuse(res, {401, "unauthenticated", "a write needs a valid token"});
    const auto path = PathOf(req, settings_);
    if (!path) return Refuse(res, kBadPath);
    const auto body = nlohmann::json::parse(text, nullptr, false);
    if (body.is_discarded()) return Refuse(res, {400, "invalid_json", "the body is not JSON"});

    auto outcome = update ? rules_.ForUpdate(*path, body, *uid, NowMs())
                          : rules_.ForSet(*path, body, *uid, NowMs());
    if (const auto* error = std::get_if<ApiError>(&outcome)) return Refuse(res, *error);

    if (!writesPerUser_.Allow(*uid)) {
        return Refuse(res, {429, "too_many_writes", "too many writes from this user; try later"});
    }
    const std::string address = ClientAddress(req);
    if (!writesPerAddress_.Allow(address)) {
        writesPerUser_.Refund(*uid);
        return Refuse(res, {429, "too_many_writes", "too many writes from this address; try later"});
    }
    const auto& batch = std::get<WriteBatch>(outcome);
    try {
        store_->Commit(batch);
    } catch (const StoreError& failure) {
        std::cerr << "medal-ranking: write failed: " << failure.what() << std::endl;
        return Refuse(res, kStoreFailed);
    }
    for (const auto& [node, entry] : batch.entries) boards_.Drop(node);
    Answer(res, 200, {{"ok", true}});
}

void RankingService::Read(const Request& req, Response& res) {
    const auto path = PathOf(req, settings_);
    if (!path) return Refuse(res, kBadPath);
    for (const auto& [name, value] : req.params) {
        if (name != "orderBy" && name != "limitToLast") {
            return Refuse(res, {400, "invalid_query", "unknown parameter " + name});
        }
    }
    try {
        if (req.has_param("orderBy") || req.has_param("limitToLast")) return Query(*path, req, res);
        if (auto error = rules_.ForRead(*path)) return Refuse(res, *error);
        Answer(res, 200, {{"value", ReadValue(*path)}});
    } catch (const StoreError& failure) {
        std::cerr << "medal-ranking: read failed: " << failure.what() << std::endl;
        Refuse(res, kStoreFailed);
    }
}

nlohmann::json RankingService::ReadValue(const NodePath& path) {
    const auto& segments = path.segments();
    switch (path.kind()) {
        case NodePath::Kind::Time:
        case NodePath::Kind::TimeValue: {
            const auto text = store_->Node(segments[0]);
            if (!text) return nullptr;
            auto value = nlohmann::json::parse(*text);
            if (path.kind() == NodePath::Kind::Time) return value;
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
    // Only the order the board reads is served: it is the one the tables are indexed for.
    if (req.get_param_value("orderBy") != "odds") {
        return Refuse(res, {400, "invalid_query", "orderBy must be odds"});
    }
    const std::string limitText = req.get_param_value("limitToLast");
    int limit = 0;
    const auto [end, error] = std::from_chars(limitText.data(), limitText.data() + limitText.size(), limit);
    if (error != std::errc() || end != limitText.data() + limitText.size() || limit < 1 ||
        limit > settings_.maxLimitToLast) {
        return Refuse(res, {400, "invalid_query",
                            "limitToLast is a whole number from 1 to " + std::to_string(settings_.maxLimitToLast)});
    }
    const auto answer = boards_.Get(path.rankingNode(), limit, [&] {
        auto children = nlohmann::json::array();
        for (const auto& entry : store_->LastByOdds(path.rankingNode(), limit)) {
            children.push_back({{"key", entry.uid}, {"value", EntryJson(entry)}});
        }
        return nlohmann::json{{"children", children}}.dump();
    });
    res.status = 200;
    res.set_content(*answer, kJson);
}

}  // namespace medal
