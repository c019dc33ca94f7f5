#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace medal {

// Makes anonymous user ids and the tokens that prove them. A token is "v1.<user id>.<mac>",
// the mac an HMAC-SHA256 of the id under the service's secret, so only this service can
// issue one and a changed id or mac is caught.
class TokenSigner {
public:
    explicit TokenSigner(std::string secret);

    static std::string NewUserId();
    std::string Issue(const std::string& uid) const;
    // The user id a token proves, or nothing when it is not one of ours.
    std::optional<std::string> Verify(std::string_view token) const;

private:
    std::string Mac(std::string_view message) const;

    std::string secret_;
};

}  // namespace medal
