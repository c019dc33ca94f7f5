/*
 * Runs posted jobs one at a time on a single thread and gives them a blocking HTTP client. Post
 * queues a job and wakes Run, which takes jobs from the front until the destructor sets stopping_.
 * The mutex guards the queue, the flag and the replacement of the client. Send reads the client
 * without it, since only the worker thread replaces it.
 */
#include "online/CloudWorker.h"

#include <httplib.h>

namespace medal {

// The thread starts last, as thread_ is the last member declared, so Run finds the mutex and the
// queue already built.
CloudWorker::CloudWorker(const CloudSettings& settings)
    : settings_(settings), thread_([this] { Run(); }) {}

CloudWorker::~CloudWorker() {
    {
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
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
            // Checked before the queue, so stopping wins over waiting jobs.
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // Runs with the lock released, so a job may itself call Post or SetBaseUrl, both of which
        // take the lock.
        job();
    }
}

void CloudWorker::SetBaseUrl(std::string baseUrl, std::string unreachable) {
    unreachable_ = std::move(unreachable);
    {
        std::lock_guard lock(mutex_);
        // The old client goes first, so an empty or invalid new address leaves none, and Send then
        // reports unreachable_ instead of using the former service.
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
    // The client is published only once its time-outs are set; the lock keeps the destructor from
    // reading http_ during the swap.
    std::lock_guard lock(mutex_);
    http_ = std::move(http);
}

CloudWorker::Answer CloudWorker::Send(const std::string& method, const std::string& target,
                                      const std::string& body, const std::string& token) {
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
