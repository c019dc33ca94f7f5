#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "online/CloudSettings.h"

namespace httplib {
class Client;
}

namespace medal {

class RankingApi;

// The cloud client's one worker thread. Jobs run in the order they were posted, so a write
// posted before a read is on the service before the read is; each job talks to the service
// through Send and calls its completion handler from this thread.
class CloudWorker {
public:
    struct Answer {
        int status = 0;     // HTTP status; 0 when no answer came
        std::string body;   // the answer's JSON text, or why none came
    };

    explicit CloudWorker(const CloudSettings& settings);
    CloudWorker(const CloudWorker&) = delete;
    CloudWorker& operator=(const CloudWorker&) = delete;
    // Jobs still queued are dropped without running: their callers are going away too.
    ~CloudWorker();

    void Post(std::function<void()> job);

    // On the worker thread only. `baseUrl` "" makes every Send fail with `unreachable`.
    void SetBaseUrl(std::string baseUrl, std::string unreachable = {});
    // On the worker thread only: every Send is answered by `api` in this process, with no HTTP.
    void SetLocal(RankingApi* api);
    Answer Send(const std::string& method, const std::string& target, const std::string& body,
                const std::string& token);

private:
    void Run();
    Answer SendLocal(const std::string& method, const std::string& target, const std::string& body,
                     const std::string& token);

    CloudSettings settings_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::string unreachable_;
    RankingApi* local_ = nullptr;
    std::unique_ptr<httplib::Client> http_;  // replaced by the worker under the lock; stopped by the destructor
    std::thread thread_;
};

}  // namespace medal
