/*
 * Holds the signed-in user's id and token as a pair, in memory and in the credential store.
 * Restore loads the pair, a sign-in job on the worker replaces it through Keep, and Forget drops
 * it once the service refuses the token. The mutex covers the pair and the store, because callers
 * may ask for the user while the worker changes it. The store's functions run with that mutex
 * held, so they must not call back into this object.
 */
#include "online/CloudAuth.h"

#include "online/CloudApp.h"
#include "online/CloudWorker.h"

namespace medal {

CloudAuth& CloudAuth::DefaultInstance() { return CloudApp::DefaultInstance().auth(); }

CloudAuth::CloudAuth(CloudWorker& worker) : worker_(worker) {}

void CloudAuth::Restore(CredentialStore store) {
    std::lock_guard lock(mutex_);
    store_ = std::move(store);
    userId_ = store_.get ? store_.get(CredentialStore::kUserIdKey) : "";
    token_ = store_.get ? store_.get(CredentialStore::kTokenKey) : "";
    // Half a pair counts as nobody signed in, so an id is never reported without a token to write
    // with.
    if (userId_.empty() || token_.empty()) {
        userId_.clear();
        token_.clear();
    }
}

std::optional<CloudUser> CloudAuth::currentUser() const {
    std::lock_guard lock(mutex_);
    if (userId_.empty()) return std::nullopt;
    return CloudUser{userId_};
}

std::string CloudAuth::token() const {
    std::lock_guard lock(mutex_);
    return token_;
}

void CloudAuth::SignInAnonymously(WriteHandler handler) {
    worker_.Post([this, handler = std::move(handler)] {
        const auto answer = worker_.Send("POST", "/v1/auth/anonymous", "{}", "");
        const auto body = nlohmann::json::parse(answer.body, nullptr, false);
        if (answer.status != 200 || !body.is_object() || !body.contains("uid") ||
            !body["uid"].is_string() || !body.contains("token") || !body["token"].is_string()) {
            return handler({TaskStatus::Faulted, "sign-in failed: " + answer.body});
        }
        // Kept before the handler runs, so currentUser() already gives the new user inside it.
        Keep(body["uid"].get<std::string>(), body["token"].get<std::string>());
        handler({TaskStatus::Completed, {}});
    });
}

void CloudAuth::Keep(const std::string& userId, const std::string& token) {
    std::lock_guard lock(mutex_);
    userId_ = userId;
    token_ = token;
    if (store_.set) {
        store_.set(CredentialStore::kUserIdKey, userId_);
        store_.set(CredentialStore::kTokenKey, token_);
    }
}

void CloudAuth::Forget(const std::string& token) {
    std::lock_guard lock(mutex_);
    if (token.empty() || token != token_) return;  // a newer sign-in already replaced it
    userId_.clear();
    token_.clear();
    // The stored pair is cleared as well, or the next Restore would bring the refused token back.
    if (store_.set) {
        store_.set(CredentialStore::kUserIdKey, "");
        store_.set(CredentialStore::kTokenKey, "");
    }
}

}  // namespace medal
