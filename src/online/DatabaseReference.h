#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/cloud/CloudHandlers.h"
#include "online/DatabaseQuery.h"

namespace medal {

class CloudDatabase;

// A path in the ranking database ("_2024_7_/VIDEOSLOT/<user id>"); cheap to copy. Every
// operation is asynchronous and ends in its handler on the client's worker thread.
class DatabaseReference {
public:
    DatabaseReference(CloudDatabase& database, std::string path);

    const std::string& path() const { return path_; }
    std::string key() const;  // the last segment; "" at the root
    DatabaseReference Child(const std::string& key) const;

    // Replaces the value here; CloudDatabase::ServerTimestamp() anywhere inside is replaced by
    // the service's clock.
    void SetValue(nlohmann::json value, WriteHandler handler) const;
    // Replaces each child named in `children` (an object of key to value), all or none.
    void UpdateChildren(nlohmann::json children, WriteHandler handler) const;
    void GetValue(ReadHandler handler) const;
    DatabaseQuery OrderByChild(const std::string& child) const;

private:
    CloudDatabase* database_;
    std::string path_;
};

}  // namespace medal
