/*
 * Holds a path, a sort child and a limit until GetValue passes them to CloudDatabase::Read. The
 * database is kept as a plain pointer and must outlive the query.
 */
#include "online/DatabaseQuery.h"

#include "online/CloudDatabase.h"

namespace medal {

namespace {
constexpr int kServiceMaxLimit = 1000;  // the most children the ranking service returns at once
}

DatabaseQuery::DatabaseQuery(CloudDatabase& database, std::string path, std::string orderByChild,
                             int limitToLast)
    : database_(&database),
      path_(std::move(path)),
      orderByChild_(std::move(orderByChild)),
      limitToLast_(limitToLast) {}

// Returns a new query and leaves this one unchanged.
DatabaseQuery DatabaseQuery::LimitToLast(int count) const {
    return DatabaseQuery(*database_, path_, orderByChild_, count);
}

void DatabaseQuery::GetValue(ReadHandler handler) const {
    // A limit of zero or less means none was set.
    database_->Read(path_, orderByChild_, limitToLast_ > 0 ? limitToLast_ : kServiceMaxLimit,
                    std::move(handler));
}

}  // namespace medal
