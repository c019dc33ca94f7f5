// A bounded loopback load run of the ranking service: a fixed count of requests over a fixed
// number of concurrent clients, for score writes and for top-50 queries, measured against a
// bare handler of the same HTTP library that answers a constant, in the same run.
//
// The service runs in this process over an SQLite file in a temporary folder; set
// MEDAL_BENCH_POSTGRES to a connection string to load a PostgreSQL store as well.
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <stdlib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <mutex>
#include <thread>

#include "server/PostgresRankingStore.h"
#include "server/ServiceLauncher.h"

namespace medal {
namespace {

constexpr int kClients = 8;          // concurrent keep-alive connections
constexpr int kRequests = 4000;      // per load run
constexpr int kUsers = 400;          // players writing; the ranking queried holds this many entries
constexpr int kServerThreads = 16;   // more than kClients, so no connection waits for a worker
// This month's video-slot ranking in the game's time zone: the only one that takes writes.
const std::string kNode = [] {
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now() + hours(9))};
    return "_" + std::to_string(static_cast<int>(today.year())) + "_" +
           std::to_string(static_cast<unsigned>(today.month())) + "_/VIDEOSLOT";
}();
const std::string kTimeDate = [] {
    using namespace std::chrono;
    const year_month_day today{floor<days>(system_clock::now() + hours(9))};
    return std::to_string(static_cast<unsigned>(today.month())) + "/" + std::to_string(static_cast<unsigned>(today.day()));
}();
// Every user's requests then go to one client, in order, so the last write of each is known.
static_assert(kRequests % kUsers == 0 && kUsers % kClients == 0);

struct Load {
    double seconds = 0;
    std::vector<double> latencyUs;
    int errors = 0;
};

// Request i goes to client i % kClients; each client sends its share one after another.
Load RunLoad(int port, const std::function<bool(httplib::Client&, int)>& request) {
    Load load;
    load.latencyUs.resize(kRequests);
    std::atomic<int> errors{0};
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            httplib::Client http("127.0.0.1", port);
            http.set_keep_alive(true);
            http.set_tcp_nodelay(true);
            for (int i = c; i < kRequests; i += kClients) {
                const auto sent = std::chrono::steady_clock::now();
                if (!request(http, i)) ++errors;
                load.latencyUs[i] =
                    std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - sent).count();
            }
        });
    }
    for (auto& client : clients) client.join();
    load.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    load.errors = errors;
    return load;
}

double Percentile(std::vector<double> values, double fraction) {
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

double Report(benchmark::State& state, const Load& load) {
    const double perSecond = kRequests / load.seconds;
    state.counters["req_per_s"] = perSecond;
    state.counters["p50_us"] = Percentile(load.latencyUs, 0.50);
    state.counters["p99_us"] = Percentile(load.latencyUs, 0.99);
    state.counters["errors"] = load.errors;
    return perSecond;
}

// Request i scores i + 1 times the bet, so each user's last write is also their best, the one
// the ranking keeps.
std::string EntryBody(const std::string& uid, int i) {
    return nlohmann::json{{"name", "player"}, {"id", uid}, {"timeDate", kTimeDate},
                          {"win", 100 * (i + 1)}, {"bet", 100}, {"odds", static_cast<float>(i + 1)}}.dump();
}

// The bare handler: the same library, thread pool and socket settings, no work at all.
class BareServer {
public:
    BareServer() {
        http_.new_task_queue = [] { return new httplib::ThreadPool(kServerThreads); };
        http_.set_tcp_nodelay(true);
        http_.set_keep_alive_max_count(100);
        const auto answer = [](const httplib::Request&, httplib::Response& res) {
            res.set_content(R"({"ok":true})", "application/json");
        };
        http_.Get(R"(/v1/db(/.*)?)", answer);
        http_.Put(R"(/v1/db(/.*)?)", answer);
        port_ = http_.bind_to_any_port("127.0.0.1");
        thread_ = std::thread([this] { http_.listen_after_bind(); });
        while (!http_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~BareServer() {
        http_.stop();
        thread_.join();
    }
    int port() const { return port_; }

private:
    httplib::Server http_;
    std::thread thread_;
    int port_ = 0;
};

// The real service with its rate limits opened up: every client here shares one address.
class LoadedService {
public:
    explicit LoadedService(const std::string& postgres) {
        char folder[] = "/tmp/medal-ranking-bench-XXXXXX";
        folder_ = mkdtemp(folder);
        ServiceOptions options;
        options.port = 0;
        options.dataDir = folder_;
        options.postgres = postgres;
        ServiceSettings settings;
        settings.workerThreads = kServerThreads;
        settings.keepAliveMaxRequests = 100;
        settings.signInsPerAddress = settings.writesPerAddress = settings.writesPerUser = {1e9, 1e9};
        service_ = ServiceLauncher::Launch(options, settings, PostgresRankingStore::Opener());
        httplib::Client http("127.0.0.1", service_->port());
        for (int u = 0; u < kUsers; ++u) {
            const auto body = nlohmann::json::parse(http.Post("/v1/auth/anonymous", "{}", "application/json")->body);
            users_.emplace_back(body["uid"].get<std::string>(), "Bearer " + body["token"].get<std::string>());
        }
    }
    ~LoadedService() {
        service_.reset();
        std::filesystem::remove_all(folder_);
    }

    int port() const { return service_->port(); }
    const std::vector<std::pair<std::string, std::string>>& users() const { return users_; }

private:
    std::filesystem::path folder_;
    std::unique_ptr<RankingService> service_;
    std::vector<std::pair<std::string, std::string>> users_;  // uid, authorization header
};

double bareGetPerSecond = 0;
double barePutPerSecond = 0;

void BM_BareHandlerGet(benchmark::State& state) {
    BareServer bare;
    for (auto _ : state) {
        bareGetPerSecond = Report(state, RunLoad(bare.port(), [](httplib::Client& http, int) {
            const auto res = http.Get("/v1/db/_2024_7_/VIDEOSLOT?orderBy=odds&limitToLast=50");
            return res && res->status == 200;
        }));
    }
}

void BM_BareHandlerPut(benchmark::State& state) {
    BareServer bare;
    const std::string body = EntryBody(std::string(32, 'a'), 1);
    for (auto _ : state) {
        barePutPerSecond = Report(state, RunLoad(bare.port(), [&](httplib::Client& http, int) {
            const auto res = http.Put("/v1/db/x", body, "application/json");
            return res && res->status == 200;
        }));
    }
}

// Writes, then reads back every user's entry and counts those that differ from what that
// user wrote last (and best); then top-50 queries on the ranking those writes filled.
void RunService(benchmark::State& state, const std::string& postgres) {
    LoadedService service(postgres);
    const auto& users = service.users();
    for (auto _ : state) {
        const double perSecond = Report(state, RunLoad(service.port(), [&](httplib::Client& http, int i) {
            const auto& [uid, auth] = users[static_cast<std::size_t>(i % kUsers)];
            const auto res = http.Put(("/v1/db/" + std::string(kNode) + "/" + uid).c_str(),
                                      {{"Authorization", auth}}, EntryBody(uid, i), "application/json");
            return res && res->status == 200;
        }));
        state.counters["ratio_to_bare"] = perSecond / barePutPerSecond;
    }
    httplib::Client http("127.0.0.1", service.port());
    int unread = 0;
    for (int u = 0; u < kUsers; ++u) {
        const int last = kRequests - kUsers + u;  // the last request that went to user u
        const auto& uid = users[static_cast<std::size_t>(u)].first;
        const auto res = http.Get(("/v1/db/" + std::string(kNode) + "/" + uid).c_str());
        if (!res || res->status != 200 ||
            nlohmann::json::parse(res->body)["value"] != nlohmann::json::parse(EntryBody(uid, last))) {
            ++unread;
        }
    }
    state.counters["entries_not_read_back"] = unread;
}

void RunQueries(benchmark::State& state, const std::string& postgres) {
    LoadedService service(postgres);
    httplib::Client setup("127.0.0.1", service.port());
    int i = 0;
    for (const auto& [uid, auth] : service.users()) {
        setup.Put(("/v1/db/" + std::string(kNode) + "/" + uid).c_str(), {{"Authorization", auth}},
                  EntryBody(uid, i++), "application/json");
    }
    const std::string target = "/v1/db/" + std::string(kNode) + "?orderBy=odds&limitToLast=50";
    for (auto _ : state) {
        const double perSecond = Report(state, RunLoad(service.port(), [&](httplib::Client& http, int) {
            const auto res = http.Get(target.c_str());
            return res && res->status == 200 && nlohmann::json::parse(res->body)["children"].size() == 50;
        }));
        state.counters["ratio_to_bare"] = perSecond / bareGetPerSecond;
    }
}

void BM_ServiceWritesSqlite(benchmark::State& state) { RunService(state, {}); }
void BM_ServiceTop50Sqlite(benchmark::State& state) { RunQueries(state, {}); }

void RegisterPostgres() {
    const char* conninfo = std::getenv("MEDAL_BENCH_POSTGRES");
    if (!conninfo || !*conninfo) return;
    const std::string postgres = conninfo;
    benchmark::RegisterBenchmark("BM_ServiceWritesPostgres", [postgres](benchmark::State& s) { RunService(s, postgres); })
        ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("BM_ServiceTop50Postgres", [postgres](benchmark::State& s) { RunQueries(s, postgres); })
        ->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
}

// One bounded pass each: the load run is the measurement.
BENCHMARK(BM_BareHandlerGet)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareHandlerPut)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceWritesSqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ServiceTop50Sqlite)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace medal

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    medal::RegisterPostgres();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
