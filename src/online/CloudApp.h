#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "online/CloudAuth.h"
#include "online/CloudDatabase.h"
#include "online/CloudSettings.h"
#include "platform/cloud/CloudService.h"
#include "platform/cloud/CredentialStore.h"

namespace medal {

class CloudWorker;
class RankingApi;

// The game's connection to the ranking service: its sign-in and its database, sharing one
// worker thread. With no service address the app runs the service's API itself, in this process
// with no HTTP, over an SQLite file in the save folder, so rankings work on one machine
// with no set-up; with an address it talks to that service.
class CloudApp : public CloudService {
public:
    // The stored setting naming the ranking service; empty or missing means the built-in one.
    static constexpr const char* kServiceAddressSetting = "RankingServiceAddress";

    explicit CloudApp(const CloudSettings& settings = {});
    CloudApp(const CloudApp&) = delete;
    CloudApp& operator=(const CloudApp&) = delete;
    ~CloudApp() override;

    static CloudApp& DefaultInstance();

    // Boot wiring, before any other use: where the built-in service keeps its data, and where
    // the player's id and token are kept between runs.
    void Configure(std::filesystem::path saveFolder, CredentialStore credentials) override;
    // "" runs the built-in service; "http://host:port" or "https://host" uses that service
    // ("host:port" means http). Setting the same address again changes nothing.
    void SetServiceAddress(const std::string& address);
    // The address stored in the setting kServiceAddressSetting, read through the credential store.
    void Connect() override;

    std::optional<std::string> CurrentUserId() const override;
    void SignInAnonymously(WriteHandler handler) override;
    void SetValue(const std::string& path, nlohmann::json value, WriteHandler handler) override;
    void UpdateChildren(const std::string& path, nlohmann::json children, WriteHandler handler) override;
    void GetValue(const std::string& path, ReadHandler handler) override;
    void QueryLast(const std::string& path, const std::string& orderByChild, int limit,
                   ReadHandler handler) override;

    CloudAuth& auth() { return *auth_; }
    CloudDatabase& database() { return *database_; }

private:
    void UseBuiltInService();

    CloudSettings settings_;
    std::filesystem::path saveFolder_;
    std::function<std::string(const std::string&)> storedSetting_;
    std::string address_;
    bool addressSet_ = false;
    std::unique_ptr<CloudWorker> worker_;
    std::unique_ptr<CloudAuth> auth_;
    std::unique_ptr<CloudDatabase> database_;
    std::unique_ptr<RankingApi> builtIn_;  // made and dropped on the worker thread
};

}  // namespace medal
