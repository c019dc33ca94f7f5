// The yardstick of the ranking service's load run: the same HTTP library with the service's
// thread pool and socket settings, answering every read with the bytes of a file (a board the
// service served) and every write with the service's success, doing no work at all.
#include <httplib.h>

#include <csignal>
#include <fstream>
#include <iostream>
#include <sstream>

#include "server/ServiceSettings.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: medal-ranking-bare PORT ANSWER-FILE\n";
        return 2;
    }
    std::ifstream in(argv[2], std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string board = text.str();

    const medal::ServiceSettings settings;
    httplib::Server http;
    const auto threads = static_cast<std::size_t>(settings.workerThreads);
    http.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
    http.set_tcp_nodelay(true);
    http.set_keep_alive_max_count(static_cast<std::size_t>(settings.keepAliveMaxRequests));
    http.set_keep_alive_timeout(settings.keepAliveTimeoutSeconds);
    http.set_read_timeout(settings.readTimeoutSeconds, 0);
    http.set_write_timeout(settings.writeTimeoutSeconds, 0);
    http.Get(R"(/v1/db(/.*)?)", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(board, "application/json");
    });
    const auto ok = [](const httplib::Request&, httplib::Response& res) {
        res.set_content(R"({"ok":true})", "application/json");
    };
    http.Put(R"(/v1/db(/.*)?)", ok);
    http.Patch(R"(/v1/db(/.*)?)", ok);
    std::signal(SIGPIPE, SIG_IGN);
    if (!http.listen("127.0.0.1", std::stoi(argv[1]))) {
        std::cerr << "medal-ranking-bare: cannot listen on port " << argv[1] << "\n";
        return 1;
    }
    return 0;
}
