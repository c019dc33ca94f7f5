/*
 * Runs posted jobs one at a time on a single thread and gives them Send, which reaches the ranking
 * service over HTTP or calls a RankingApi in this process. The queue, the stop flag and the
 * replacement of the HTTP client are shared with other threads and go through the mutex. The
 * chosen target is set by jobs on the worker itself, so Send reads it without locking.
 */
#include "online/CloudWorker.h"

#include <httplib.h>

#include <cctype>
#include <string_view>

#include "server/RankingApi.h"

namespace medal {

namespace {
constexpr const char* kLoopback = "127.0.0.1";  // the player of this machine, for the per-address limits

// %XX as the database client writes it; anything else as it stands.
std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the percent sign, so a cut-off "%4" at the end is
        // copied as it stands. The check also keeps std::stoi from throwing: "%41" gives 0x41,
        // 'A'.
        if (text[i] == '%' && i + 2 < text.size() && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
            decoded += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

}  // namespace

// thread_ is the last member, so the mutex, queue and flags that Run uses are already constructed
// when it starts.
CloudWorker::CloudWorker(const CloudSettings& settings)
    : settings_(settings), thread_([this] { Run(); }) {}

CloudWorker::~CloudWorker() {
    {
        // Setting the flag under the lock keeps the worker from testing its wait condition and
        // then sleeping through the notification. A job already running is waited for by join.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
        if (http_) http_->stop();  // cuts short a request in flight instead of waiting out its time-out
    }
    wake_.notify_one();
    thread_.join();
}

void CloudWorker::Post(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void CloudWorker::Run() {
    for (;;) {
        // Lives outside the locked block, so the job runs and its captures are destroyed with the
        // mutex free; a job may therefore call Post.
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

void CloudWorker::SetLocal(RankingApi* api) {
    // Must come first: SetBaseUrl clears local_ and would wipe out the new pointer.
    SetBaseUrl({});
    local_ = api;
}

void CloudWorker::SetBaseUrl(std::string baseUrl, std::string unreachable) {
    local_ = nullptr;
    unreachable_ = std::move(unreachable);
    {
        // The destructor may be calling stop on the old client from another thread, hence the
        // lock.
        std::lock_guard lock(mutex_);
        http_.reset();
    }
    if (baseUrl.empty()) return;
    auto http = std::make_unique<httplib::Client>(baseUrl);
    if (!http->is_valid()) {
        unreachable_ = "not a service address: " + baseUrl;
        return;
    }
    http->set_keep_alive(true);
    http->set_tcp_nodelay(true);
    http->set_url_encode(false);  // targets arrive already encoded
    http->set_connection_timeout(settings_.connectTimeoutSeconds, 0);
    http->set_read_timeout(settings_.readTimeoutSeconds, 0);
    http->set_write_timeout(settings_.writeTimeoutSeconds, 0);
    // The client is published only once fully set up; until then Send reports unreachable_.
    std::lock_guard lock(mutex_);
    http_ = std::move(http);
}

// Splits the target before decoding, so an encoded "&" or "=" stays inside its value.
// "/a%20b?x=1&y" gives the path "/a b" and the parameters x = "1" and y = "".
CloudWorker::Answer CloudWorker::SendLocal(const std::string& method, const std::string& target,
                                           const std::string& body, const std::string& token) {
    ApiRequest request{method, {}, {}, body, token.empty() ? "" : "Bearer " + token, kLoopback, {}};
    const auto question = target.find('?');
    request.path = PercentDecoded(target.substr(0, question));
    std::string_view query = question == std::string::npos ? std::string_view() : std::string_view(target).substr(question + 1);
    while (!query.empty()) {
        const auto amp = query.find('&');
        const auto pair = query.substr(0, amp);
        const auto equals = pair.find('=');
        request.params.emplace(PercentDecoded(pair.substr(0, equals)),
                               equals == std::string_view::npos ? "" : PercentDecoded(pair.substr(equals + 1)));
        query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    }
    const ApiAnswer answer = local_->Handle(request);
    return {answer.status, answer.body};
}

CloudWorker::Answer CloudWorker::Send(const std::string& method, const std::string& target,
                                      const std::string& body, const std::string& token) {
    if (local_) return SendLocal(method, target, body, token);
    if (!http_) return {0, unreachable_.empty() ? "no ranking service address is set" : unreachable_};
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    // A method other than GET, PUT or PATCH is sent as POST.
    httplib::Result result = method == "GET"     ? http_->Get(target.c_str(), headers)
                             : method == "PUT"   ? http_->Put(target.c_str(), headers, body, "application/json")
                             : method == "PATCH" ? http_->Patch(target.c_str(), headers, body, "application/json")
                                                 : http_->Post(target.c_str(), headers, body, "application/json");
    if (!result) return {0, "no answer from the ranking service: " + httplib::to_string(result.error())};
    return {result->status, result->body};
}

}  // namespace medal
