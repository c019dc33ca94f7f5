/*
 * Gives a test its empty store: an empty string for SQLite, or a connection string to a newly
 * created schema for PostgreSQL.
 */
#include "online/ServiceBackend.h"

#include "online/TestPostgres.h"

namespace medal::test {

std::optional<std::string> FreshStore(Backend backend, std::string& why) {
    if (backend == Backend::Sqlite) return std::string();
    const auto conninfo = TestPostgres::Conninfo(why);
    if (!conninfo) return std::nullopt;
    return TestPostgres::FreshSchema(*conninfo);
}

}  // namespace medal::test
