#pragma once
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "platform/cloud/CloudHandlers.h"
#include "platform/cloud/CredentialStore.h"

namespace medal {

// The cloud database and its anonymous sign-in, as the game's managers and windows reach it.
// Paths are "/"-separated from the database root ("_2024_7_/VIDEOSLOT"). Every call is
// asynchronous and ends in its handler, which may run on another thread. The app installs its
// client at boot; until then every call faults at once, so a manager that runs early shows its
// error instead of waiting for ever.
class CloudService {
public:
    virtual ~CloudService() = default;

    static CloudService& Current();
    // nullptr goes back to the service that faults every call.
    static void Use(CloudService* service);
    // The placeholder the database replaces with its own time, in milliseconds since 1970 UTC.
    static nlohmann::json ServerTimestamp();

    // Where the client keeps what it needs between runs, and where the player's id and token
    // are kept; an empty store forgets the one given before.
    virtual void Configure(std::filesystem::path saveFolder, CredentialStore credentials) = 0;
    // Points the client at the ranking database's address (a stored setting; none means the
    // game's own copy of the service). Connecting again to the same address changes nothing.
    virtual void Connect() = 0;

    // Absent while nobody is signed in. Safe from any thread.
    virtual std::optional<std::string> CurrentUserId() const = 0;
    virtual void SignInAnonymously(WriteHandler handler) = 0;

    virtual void SetValue(const std::string& path, nlohmann::json value, WriteHandler handler) = 0;
    // Replaces each child named in `children` (an object of key to value), all or none.
    virtual void UpdateChildren(const std::string& path, nlohmann::json children,
                                WriteHandler handler) = 0;
    virtual void GetValue(const std::string& path, ReadHandler handler) = 0;
    // The last `limit` children of `path` in ascending order of their value `orderByChild`.
    virtual void QueryLast(const std::string& path, const std::string& orderByChild, int limit,
                           ReadHandler handler) = 0;
};

}  // namespace medal
