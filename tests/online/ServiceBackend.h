#pragma once
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace medal::test {

enum class Backend { Sqlite, Postgres };

// The --postgres value of a fresh, empty store of `backend` ("" for SQLite, whose store is
// the data folder's), or nothing with `why` set when this machine cannot run the backend.
std::optional<std::string> FreshStore(Backend backend, std::string& why);

inline std::string BackendName(Backend backend) {
    return backend == Backend::Sqlite ? "Sqlite" : "Postgres";
}

inline void PrintTo(Backend backend, std::ostream* out) { *out << BackendName(backend); }

}  // namespace medal::test
