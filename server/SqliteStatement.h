#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace medal {

// A borrowed, already prepared statement of a SqliteConnection. Values are always bound as
// parameters, never pasted into the SQL text. It is reset for its next use when the handle ends.
class SqliteStatement {
public:
    SqliteStatement(sqlite3* db, sqlite3_stmt* statement);
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, std::int64_t value);
    SqliteStatement& Bind(int index, double value);

    // True while a row is available; throws StoreError on failure.
    bool Step();
    void Run();  // steps a statement that returns no rows

    std::string Text(int column) const;
    std::int64_t Integer(int column) const;
    double Real(int column) const;

private:
    void Check(int rc) const;

    sqlite3* db_;
    sqlite3_stmt* statement_;
};

}  // namespace medal
