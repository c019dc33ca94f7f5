#pragma once
#include <map>
#include <string>

#include "server/SqliteStatement.h"

namespace medal {

// One open SQLite database file, used by one thread at a time, with its statements prepared
// once and reused.
class SqliteConnection {
public:
    SqliteConnection(const std::string& file, int busyTimeoutMs);
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    void Exec(const char* sql);
    // `sql` must be a constant of the caller: it keys the cache of prepared statements.
    SqliteStatement Statement(const char* sql);

private:
    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
};

}  // namespace medal
