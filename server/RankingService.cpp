#include "server/RankingService.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>

namespace medal {

namespace {

constexpr std::string_view kDbPrefix = "/v1/db";
constexpr const char* kJson = "application/json";
constexpr std::size_t kOversizedBodyReadFactor = 16;  // how far past the limit a chunked body is read to its end

const ApiError kBadPath{400, "invalid_path",
                        "a path is up to four segments of letters, digits, '_' and '-'"};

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

void Send(httplib::Response& res, const ApiAnswer& answer) {
    res.status = answer.status;
    res.set_content(answer.body, kJson);
}

void Refuse(httplib::Response& res, const ApiError& error) { Send(res, RankingApi::Refusal(error)); }

ApiRequest RequestOf(const httplib::Request& req, std::string body) {
    return {req.method, req.path, {req.params.begin(), req.params.end()}, std::move(body),
            req.get_header_value("Authorization"), req.remote_addr, req.get_header_value("X-Forwarded-For")};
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

RankingService::RankingService(std::unique_ptr<RankingApi> api)
    : api_(std::move(api)), settings_(api_->settings()), http_(std::make_unique<httplib::Server>()) {
    Route();
}

// A std::thread destroyed while still joinable ends the process, and running handlers use the
// members, so the server is stopped before any member goes.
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

    http.Post("/v1/auth/anonymous", [this](const Request& req, Response& res) {
        Send(res, api_->Handle(RequestOf(req, req.body)));
    });
    const std::string db = R"(/v1/db(/.*)?)";
    http.Get(db, [this](const Request& req, Response& res) { Send(res, api_->Handle(RequestOf(req, {}))); });
    // Bodies are read here, not by the library, so that a chunked body is bounded like one with
    // a length and gets the same 413. An oversized body is read on to its end, up to a bound,
    // and dropped.
    auto write = [this] {
        return [this](const Request& req, Response& res, const httplib::ContentReader& reader) {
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
            Send(res, api_->Handle(RequestOf(req, std::move(body))));
        };
    };
    http.Put(db, write());
    http.Patch(db, write());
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
    // The exchange lets one caller through, so a second Stop, or the destructor after an explicit
    // Stop, returns without joining twice.
    if (!listening_.exchange(false)) return;
    http_->stop();
    listener_.join();
}

}  // namespace medal
