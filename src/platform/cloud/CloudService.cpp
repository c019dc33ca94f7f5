/*
 * Keeps one process-wide pointer to the installed cloud client and falls back to a service that
 * faults every call; the fallback runs the handler inside the call itself, so callers must be
 * ready for the outcome before the call returns.
 */
#include "platform/cloud/CloudService.h"

namespace medal {

namespace {

// Stands in until the app installs its client: nothing is signed in and every call faults.
class NoCloudService : public CloudService {
public:
    void Configure(std::filesystem::path, CredentialStore) override {}
    void Connect() override {}
    std::optional<std::string> CurrentUserId() const override { return std::nullopt; }
    void SignInAnonymously(WriteHandler handler) override { handler(Unavailable()); }
    void SetValue(const std::string&, nlohmann::json, WriteHandler handler) override { handler(Unavailable()); }
    void UpdateChildren(const std::string&, nlohmann::json, WriteHandler handler) override {
        handler(Unavailable());
    }
    void GetValue(const std::string&, ReadHandler handler) override { handler(Unavailable(), {}); }
    void QueryLast(const std::string&, const std::string&, int, ReadHandler handler) override {
        handler(Unavailable(), {});
    }

private:
    static TaskResult Unavailable() { return {TaskStatus::Faulted, "no cloud service is installed"}; }
};

NoCloudService& None() {
    static NoCloudService none;
    return none;
}

// Borrowed, never deleted here: an installed client must stay alive until Use() replaces it or
// clears it with nullptr.
CloudService* current = nullptr;

}  // namespace

CloudService& CloudService::Current() { return current ? *current : None(); }

void CloudService::Use(CloudService* service) { current = service; }

// The nested braces make an object with one pair, ".sv" to "timestamp", not an array of two
// strings.
nlohmann::json CloudService::ServerTimestamp() { return {{".sv", "timestamp"}}; }

}  // namespace medal
