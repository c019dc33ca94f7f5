/*
 * Owns one SQLite handle: opens it, runs plain SQL and lends out prepared statements from a cache.
 * Two live handles for the same `sql` pointer would share one sqlite3_stmt and disturb each other,
 * so one must end before the next is requested.
 */
#include "server/SqliteConnection.h"

#include <sqlite3.h>

#include "server/StoreError.h"

namespace medal {

SqliteConnection::SqliteConnection(const std::string& file, int busyTimeoutMs) {
    const int rc = sqlite3_open_v2(file.c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                   nullptr);
    // A failed open usually still yields a handle, which holds the message and must be closed; db_
    // is null only when memory ran out.
    if (rc != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        sqlite3_close(db_);
        throw StoreError("sqlite: cannot open " + file + ": " + message);
    }
    sqlite3_busy_timeout(db_, busyTimeoutMs);
    sqlite3_extended_result_codes(db_, 1);
}

SqliteConnection::~SqliteConnection() {
    // Statements go first, since sqlite3_close refuses to close a connection that still has some.
    for (auto& [sql, statement] : statements_) sqlite3_finalize(statement);
    sqlite3_close(db_);
}

void SqliteConnection::Exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StoreError("sqlite: " + message);
    }
}

SqliteStatement SqliteConnection::Statement(const char* sql) {
    auto& statement = statements_[sql];
    if (!statement && sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement,
                                         nullptr) != SQLITE_OK) {
        // Drops the null entry that operator[] added.
        statements_.erase(sql);
        throw StoreError(std::string("sqlite: ") + sqlite3_errmsg(db_));
    }
    return SqliteStatement(db_, statement);
}

}  // namespace medal
