#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/cloud/CloudService.h"

namespace medal::test {

// A cloud service whose answers a test scripts: each operation is answered at once by its
// hook, or never when the hook is empty, and every call is recorded.
class ScriptedCloud : public CloudService {
public:
    std::optional<std::string> userId;
    std::function<TaskResult()> onSignIn;
    std::function<TaskResult(const std::string& path, const nlohmann::json& value)> onWrite;
    std::function<std::pair<TaskResult, DataSnapshot>(const std::string& path)> onRead;
    std::vector<std::string> calls;  // "signIn", "set <path>", "update <path>", "get <path>", "query <path>"

    void Configure(std::filesystem::path, CredentialStore) override {}
    void Connect() override {}
    std::optional<std::string> CurrentUserId() const override { return userId; }
    void SignInAnonymously(WriteHandler handler) override {
        calls.push_back("signIn");
        if (onSignIn) handler(onSignIn());
    }
    void SetValue(const std::string& path, nlohmann::json value, WriteHandler handler) override {
        calls.push_back("set " + path);
        if (onWrite) handler(onWrite(path, value));
    }
    void UpdateChildren(const std::string& path, nlohmann::json children, WriteHandler handler) override {
        calls.push_back("update " + path);
        if (onWrite) handler(onWrite(path, children));
    }
    void GetValue(const std::string& path, ReadHandler handler) override {
        calls.push_back("get " + path);
        if (onRead) {
            const auto [result, snapshot] = onRead(path);
            handler(result, snapshot);
        }
    }
    void QueryLast(const std::string& path, const std::string&, int, ReadHandler handler) override {
        calls.push_back("query " + path);
        if (onRead) {
            const auto [result, snapshot] = onRead(path);
            handler(result, snapshot);
        }
    }
};

}  // namespace medal::test
