/*
 * Stores ranking entries and path values in two PostgreSQL tables, through statements prepared by
 * name on each connection. The constructor parses the connection string, which Open needs, and
 * then creates the tables. Reads, commits and that first set-up all pass a callback to Run, which
 * borrows a pooled connection; the callback opens its own transaction on it. The statement names
 * given to exec_prepared must match those Open prepares.
 */
#include "server/PostgresRankingStore.h"

#include <libpq-fe.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <pqxx/pqxx>

namespace medal {

namespace {

constexpr int kSchemaLockKey = 0x6d726b31;  // any constant shared by every process of this service
constexpr int kConnectTimeoutSeconds = 5;

// IF NOT EXISTS makes this harmless to repeat, but a column changed here does not alter a table
// that already exists. The "C" collation compares bytes, so uid order does not depend on the
// database's locale. The upserts rely on the primary keys for their ON CONFLICT targets.
constexpr const char* kSchema = R"sql(
CREATE TABLE IF NOT EXISTS ranking_entries (
    node TEXT COLLATE "C" NOT NULL,
    uid TEXT COLLATE "C" NOT NULL,
    name TEXT COLLATE "C" NOT NULL,
    time_date TEXT COLLATE "C" NOT NULL,
    win BIGINT NOT NULL,
    bet BIGINT NOT NULL,
    odds DOUBLE PRECISION NOT NULL,
    PRIMARY KEY (node, uid)
);
CREATE INDEX IF NOT EXISTS ranking_entries_by_odds ON ranking_entries (node, odds, uid);
CREATE TABLE IF NOT EXISTS nodes (path TEXT COLLATE "C" PRIMARY KEY, value TEXT NOT NULL);
)sql";

// Keeps each user's best result per node. With odds 2.5 stored, a write of 2.5 or 2.0 changes
// nothing and is no error, while 3.0 replaces all five columns together. The comparison runs in
// the database on the locked row, so concurrent processes cannot put a lower result over a higher
// one.
constexpr const char* kUpsertEntry = R"sql(
INSERT INTO ranking_entries (node, uid, name, time_date, win, bet, odds)
VALUES ($1, $2, $3, $4, $5, $6, $7::double precision)
ON CONFLICT (node, uid) DO UPDATE SET
    name = excluded.name, time_date = excluded.time_date,
    win = excluded.win, bet = excluded.bet, odds = excluded.odds
WHERE excluded.odds > ranking_entries.odds)sql";

// Unlike an entry, a node takes the newest value unconditionally.
constexpr const char* kUpsertNode = R"sql(
INSERT INTO nodes (path, value) VALUES ($1, $2)
ON CONFLICT (path) DO UPDATE SET value = excluded.value)sql";

constexpr const char* kSelectEntry =
    "SELECT uid, name, time_date, win, bet, odds FROM ranking_entries WHERE node = $1 AND uid = $2";

constexpr const char* kSelectNode = "SELECT value FROM nodes WHERE path = $1";

// Descending order makes LIMIT keep the highest odds, and uid settles ties so the cut is
// repeatable. Both keys run the same way, which lets the ascending index be scanned backwards.
constexpr const char* kLastByOdds =
    "SELECT uid, name, time_date, win, bet, odds FROM ranking_entries "
    "WHERE node = $1 ORDER BY odds DESC, uid DESC LIMIT $2";

// Written with every digit a double needs, so the value read back is the value sent.
std::string ExactDouble(double value) {
    char text[32];
    // 0.1 becomes 0.10000000000000001; the longest finite result, with sign and exponent, is 24
    // characters and fits the buffer.
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Reads columns by position, so the lists in kSelectEntry and kLastByOdds must keep this order.
RankingEntry ReadEntry(const pqxx::row& row) {
    return RankingEntry{row[0].as<std::string>(), row[1].as<std::string>(),
                        row[2].as<std::string>(), row[3].as<std::int64_t>(),
                        row[4].as<std::int64_t>(), std::strtod(row[5].c_str(), nullptr)};
}

// Quotes a value for the keyword form, where a backslash escapes a quote or another backslash:
// it's becomes 'it\'s'.
std::string Quoted(const char* value) {
    std::string quoted = "'";
    for (const char* c = value; *c; ++c) {
        if (*c == '\'' || *c == '\\') quoted += '\\';
        quoted += *c;
    }
    return quoted + "'";
}

struct ParsedConninfo {
    std::string conninfo;     // keyword form, with a connect time-out added when none was given
    std::string description;  // database, host and port only: the password stays out of logs
};

// Accepts both the keyword and the URI form of a connection string.
ParsedConninfo ParseConninfo(const std::string& conninfo) {
    char* error = nullptr;
    PQconninfoOption* options = PQconninfoParse(conninfo.c_str(), &error);
    if (!options) {
        // Copies the message before its buffer is freed. libpq leaves the pointer null when memory
        // ran out.
        const std::string message = error ? error : "out of memory";
        PQfreemem(error);
        throw StoreError("postgresql: bad connection string: " + message);
    }
    ParsedConninfo parsed;
    bool hasTimeout = false;
    std::string dbname, host, port;
    for (PQconninfoOption* option = options; option->keyword; ++option) {
        // libpq lists every keyword it knows; those without a value are left out of the rebuilt
        // string.
        if (!option->val) continue;
        const std::string keyword = option->keyword;
        parsed.conninfo += keyword + "=" + Quoted(option->val) + " ";
        if (keyword == "connect_timeout") hasTimeout = true;
        if (keyword == "dbname") dbname = option->val;
        // A host name wins over hostaddr in the description, whichever comes first.
        if (keyword == "host" || (keyword == "hostaddr" && host.empty())) host = option->val;
        if (keyword == "port") port = option->val;
    }
    PQconninfoFree(options);
    if (!hasTimeout) parsed.conninfo += "connect_timeout=" + std::to_string(kConnectTimeoutSeconds);
    parsed.description = "postgresql";
    if (!dbname.empty()) parsed.description += " dbname=" + dbname;
    if (!host.empty()) parsed.description += " host=" + host;
    if (!port.empty()) parsed.description += " port=" + port;
    return parsed;
}

}  // namespace

// Turns every database failure into a StoreError and drops a connection that broke, so the
// next request opens a fresh one.
template <class Work>
auto PostgresRankingStore::Run(Work&& work) {
    // The return type is deduced, so this body must stay above the methods that call it.
    try {
        auto connection = pool_.Acquire();
        // The inner try exists because the borrowed connection is out of scope in the outer
        // handler and could no longer be marked there.
        try {
            return work(*connection);
        } catch (const pqxx::broken_connection&) {
            connection.MarkBroken();
            throw;
        }
    } catch (const std::exception& failure) {
        throw StoreError(std::string("postgresql: ") + failure.what());
    }
}

PostgresRankingStore::PostgresRankingStore(const std::string& conninfo, int connections,
                                           int statementTimeoutMs)
    : statementTimeoutMs_(statementTimeoutMs),
      pool_(static_cast<std::size_t>(connections), [this] { return Open(); }) {
    auto parsed = ParseConninfo(conninfo);
    conninfo_ = std::move(parsed.conninfo);
    description_ = std::move(parsed.description);
    Run([](pqxx::connection& connection) {
        pqxx::work work(connection);
        // The lock is held until the transaction ends, so a second process waits here and then
        // finds the tables in place.
        work.exec_params("SELECT pg_advisory_xact_lock($1)", kSchemaLockKey);
        work.exec(kSchema);
        work.commit();
        return 0;
    });
}

std::unique_ptr<pqxx::connection> PostgresRankingStore::Open() const {
    auto connection = std::make_unique<pqxx::connection>(conninfo_);
    {
        // These settings last for the whole session, in milliseconds. The block ends the
        // transaction object before the connection is used further, as pqxx allows one at a time.
        pqxx::nontransaction setup(*connection);
        setup.exec("SET statement_timeout = " + std::to_string(statementTimeoutMs_));
        setup.exec("SET lock_timeout = " + std::to_string(statementTimeoutMs_));
    }
    connection->prepare("upsert_entry", kUpsertEntry);
    connection->prepare("upsert_node", kUpsertNode);
    connection->prepare("select_entry", kSelectEntry);
    connection->prepare("select_node", kSelectNode);
    connection->prepare("last_by_odds", kLastByOdds);
    return connection;
}

void PostgresRankingStore::Commit(const WriteBatch& batch) {
    Run([&](pqxx::connection& connection) {
        // The whole batch is one transaction: an exception before commit() rolls back every row.
        pqxx::work work(connection);
        for (const auto& [node, entry] : batch.entries) {
            work.exec_prepared("upsert_entry", node, entry.uid, entry.name, entry.timeDate,
                               entry.win, entry.bet, ExactDouble(entry.odds));
        }
        for (const auto& [path, value] : batch.nodes) work.exec_prepared("upsert_node", path, value);
        work.commit();
        return 0;
    });
}

std::optional<RankingEntry> PostgresRankingStore::Entry(const std::string& node,
                                                        const std::string& uid) {
    return Run([&](pqxx::connection& connection) -> std::optional<RankingEntry> {
        pqxx::read_transaction work(connection);
        const auto rows = work.exec_prepared("select_entry", node, uid);
        if (rows.empty()) return std::nullopt;
        return ReadEntry(rows[0]);
    });
}

std::vector<RankingEntry> PostgresRankingStore::LastByOdds(const std::string& node, int limit) {
    return Run([&](pqxx::connection& connection) {
        pqxx::read_transaction work(connection);
        const auto rows = work.exec_prepared("last_by_odds", node, limit);
        std::vector<RankingEntry> entries;
        entries.reserve(rows.size());
        // Turns the descending rows round: odds 3, 2 from the query come back as 2, 3, with the
        // best last.
        for (auto row = rows.rbegin(); row != rows.rend(); ++row) entries.push_back(ReadEntry(*row));
        return entries;
    });
}

std::optional<std::string> PostgresRankingStore::Node(const std::string& path) {
    return Run([&](pqxx::connection& connection) -> std::optional<std::string> {
        pqxx::read_transaction work(connection);
        const auto rows = work.exec_prepared("select_node", path);
        if (rows.empty()) return std::nullopt;
        return rows[0][0].as<std::string>();
    });
}

std::string PostgresRankingStore::Describe() const { return description_; }

ApiLauncher::PostgresOpener PostgresRankingStore::Opener() {
    return [](const std::string& conninfo, const ServiceSettings& settings) -> std::unique_ptr<RankingStore> {
        return std::make_unique<PostgresRankingStore>(conninfo, settings.storeConnections, settings.storeTimeoutMs);
    };
}

}  // namespace medal
