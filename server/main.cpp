// medal-ranking: the ranking service of the medal arcade as a stand-alone process.
#include <csignal>
#include <iostream>
#include <pthread.h>

#include "server/PostgresRankingStore.h"
#include "server/ServiceCommandLine.h"
#include "server/ServiceLauncher.h"

int main(int argc, char** argv) {
    using namespace medal;
    bool help = false;
    std::string error;
    const auto options =
        ServiceCommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc), help, error);
    if (help) {
        std::cout << ServiceCommandLine::kUsage;
        return 0;
    }
    if (!options) {
        std::cerr << "medal-ranking: " << error << "\n" << ServiceCommandLine::kUsage;
        return 2;
    }

    // Blocked before any thread starts, so every thread inherits the mask and the signals
    // arrive only at the sigwait below. A shell starts background jobs with SIGINT ignored, and
    // POSIX lets a system drop an ignored signal even while it is blocked, so take it back first.
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);
    std::signal(SIGPIPE, SIG_IGN);  // a client that hangs up must not end the service

    std::unique_ptr<RankingService> service;
    try {
        service = ServiceLauncher::Launch(*options, {}, PostgresRankingStore::Opener());
    } catch (const std::exception& failure) {
        std::cerr << "medal-ranking: " << failure.what() << std::endl;
        return 1;
    }
    const bool ipv6 = options->host.find(':') != std::string::npos;
    std::cout << "medal-ranking listening on http://" << (ipv6 ? "[" + options->host + "]" : options->host)
              << ":" << service->port()
              << ", storing in " << service->store().Describe() << std::endl;

    int received = 0;
    sigwait(&stopSignals, &received);
    service->Stop();
    std::cout << "medal-ranking stopped" << std::endl;
    return 0;
}
