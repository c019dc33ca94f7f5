/*
 * Finds or starts the test cluster and sets aside a schema in it for each caller. Conninfo reads a
 * key=value state file, either the one named at build time or one belonging to a cluster this
 * process starts. FreshSchema then takes that connection string and returns one narrowed to a new
 * schema.
 */
#include "online/TestPostgres.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <pqxx/pqxx>
#include <stdexcept>

#include "online/ChildProcess.h"

namespace medal::test {

namespace {

// Returns what follows "key=" on the first matching line. A missing file, a missing key and an
// empty value all give an empty string.
std::string StateValue(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with(key + "=")) return line.substr(key.size() + 1);
    }
    return {};
}

// The cluster of a test binary run outside CTest, stopped when the binary exits.
class OwnCluster {
public:
    OwnCluster()
        : state_((std::filesystem::temp_directory_path() /
                  ("medal-test-postgres-" + std::to_string(getpid()) + ".state")).string()) {
        RunProgram({MEDAL_POSTGRES_FIXTURE, "start", state_});
    }
    ~OwnCluster() { RunProgram({MEDAL_POSTGRES_FIXTURE, "stop", state_}); }
    const std::string& state() const { return state_; }

private:
    std::string state_;
};

}  // namespace

std::optional<std::string> TestPostgres::Conninfo(std::string& why) {
    std::string state = MEDAL_POSTGRES_STATE;
    if (!std::filesystem::exists(state)) {
        // A function-local static starts the cluster on the first call that gets here, serves
        // later calls from the same one, and stops it during normal process exit.
        static OwnCluster own;
        state = own.state();
    }
    // A recorded reason means the tests can be skipped, so it is looked up first; a file with
    // neither key counts as a failed start and throws.
    if (const auto reason = StateValue(state, "unavailable"); !reason.empty()) {
        why = "PostgreSQL cannot run here: " + reason;
        return std::nullopt;
    }
    const auto conninfo = StateValue(state, "conninfo");
    if (conninfo.empty()) throw std::runtime_error("the test PostgreSQL cluster did not start");
    return conninfo;
}

std::string TestPostgres::FreshSchema(const std::string& conninfo) {
    static std::atomic<int> counter{0};
    // The process id keeps parallel test binaries apart and the counter keeps calls within one
    // binary apart: process 812 gets t_812_0, then t_812_1.
    const std::string schema = "t_" + std::to_string(getpid()) + "_" + std::to_string(counter++);
    pqxx::connection connection(conninfo);
    pqxx::work work(connection);
    work.exec("CREATE SCHEMA " + work.quote_name(schema));
    work.commit();
    // With this search_path, unqualified table names resolve to the new schema. The commit above
    // has to come first, or other connections would not see the schema.
    return conninfo + " options='-csearch_path=" + schema + "'";
}

}  // namespace medal::test
