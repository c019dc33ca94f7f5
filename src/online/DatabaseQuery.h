#pragma once
#include <string>

#include "platform/cloud/CloudHandlers.h"

namespace medal {

class CloudDatabase;

// The children of a reference ordered by one of their values, keeping the last N of that
// order. The snapshot's children come in ascending order; equal values are ordered by key.
class DatabaseQuery {
public:
    DatabaseQuery(CloudDatabase& database, std::string path, std::string orderByChild,
                  int limitToLast = 0);

    DatabaseQuery LimitToLast(int count) const;
    // The service needs a limit; a query without one asks for the most it allows.
    void GetValue(ReadHandler handler) const;

private:
    CloudDatabase* database_;
    std::string path_;
    std::string orderByChild_;
    int limitToLast_;
};

}  // namespace medal
