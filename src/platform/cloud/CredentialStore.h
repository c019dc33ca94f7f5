#pragma once
#include <functional>
#include <string>

namespace medal {

// Where the player's anonymous id and its token are kept between runs, so the id stays the
// same for the installation. The game wires it to the settings store. `set` is called on the
// cloud client's worker thread, so what it reaches must be safe to use from there.
struct CredentialStore {
    static constexpr const char* kUserIdKey = "CloudUserId";
    static constexpr const char* kTokenKey = "CloudUserToken";

    std::function<std::string(const std::string& key)> get;  // "" when nothing is stored
    std::function<void(const std::string& key, const std::string& value)> set;
};

}  // namespace medal
