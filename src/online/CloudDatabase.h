#pragma once
#include <nlohmann/json.hpp>
#include <string>

#include "platform/cloud/CloudHandlers.h"
#include "online/DatabaseReference.h"

namespace medal {

class CloudAuth;
class CloudWorker;

// The ranking database of the cloud app. Writes need a signed-in user; reads do not.
class CloudDatabase {
public:
    static CloudDatabase& DefaultInstance();
    // The placeholder the service replaces with its own time, in milliseconds since 1970 UTC.
    static nlohmann::json ServerTimestamp();

    DatabaseReference RootReference();
    DatabaseReference GetReference(const std::string& path);

private:
    friend class CloudApp;
    friend class DatabaseReference;
    friend class DatabaseQuery;

    CloudDatabase(CloudWorker& worker, CloudAuth& auth);
    void Write(const std::string& method, const std::string& path, nlohmann::json value,
               WriteHandler handler);
    // `orderByChild` "" reads the value at `path`; otherwise queries its children.
    void Read(const std::string& path, const std::string& orderByChild, int limitToLast,
              ReadHandler handler);

    CloudWorker& worker_;
    CloudAuth& auth_;
};

}  // namespace medal
