#pragma once
#include <optional>
#include <string>

namespace medal::test {

// The temporary PostgreSQL cluster of the online tests. Under CTest one cluster is shared by
// every test (a fixture starts and stops it); a test binary run by hand starts its own and
// stops it at exit.
class TestPostgres {
public:
    // The cluster's connection string, or nothing with `why` set when this machine cannot
    // run PostgreSQL. Throws std::runtime_error when it can but the cluster did not start.
    static std::optional<std::string> Conninfo(std::string& why);
    // A connection string whose tables land in a new, empty schema, so tests sharing the
    // cluster never see each other's rows.
    static std::string FreshSchema(const std::string& conninfo);
};

}  // namespace medal::test
