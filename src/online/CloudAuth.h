#pragma once
#include <mutex>
#include <optional>
#include <string>

#include "platform/cloud/CloudHandlers.h"
#include "platform/cloud/CloudUser.h"
#include "platform/cloud/CredentialStore.h"

namespace medal {

class CloudWorker;

// The anonymous sign-in service. The player signed in on an earlier run is signed in again at
// once from the credential store, so the user id is stable for the installation.
class CloudAuth {
public:
    static CloudAuth& DefaultInstance();

    // Absent while nobody is signed in. Safe from any thread.
    std::optional<CloudUser> currentUser() const;
    // Asks the service for a new anonymous user; on completion currentUser() holds it and the
    // credential store keeps it.
    void SignInAnonymously(WriteHandler handler);

private:
    friend class CloudApp;
    friend class CloudDatabase;

    explicit CloudAuth(CloudWorker& worker);
    void Restore(CredentialStore store);
    std::string token() const;
    // The service no longer accepts `token` (its secret changed, or this is another service):
    // forget that user, so the next sign-in makes a new one instead of failing for good.
    void Forget(const std::string& token);
    void Keep(const std::string& userId, const std::string& token);

    CloudWorker& worker_;
    mutable std::mutex mutex_;
    CredentialStore store_;
    std::string userId_;
    std::string token_;
};

}  // namespace medal
