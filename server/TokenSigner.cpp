/*
 * Issues and checks user tokens without storing them: Issue signs the version prefix plus the id,
 * and Verify recomputes that signature from the token's own text. Tokens therefore stay valid only
 * while the service keeps the same secret.
 */
#include "server/TokenSigner.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <stdexcept>

namespace medal {

namespace {

constexpr std::string_view kVersion = "v1.";
constexpr std::size_t kUserIdBytes = 16;

std::string Hex(const unsigned char* bytes, std::size_t size) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        text += kDigits[bytes[i] >> 4];
        text += kDigits[bytes[i] & 0xF];
    }
    return text;
}

// Accepts just the form NewUserId produces: 32 lowercase hex digits, so an uppercase "A" fails.
bool IsUserId(std::string_view text) {
    return text.size() == kUserIdBytes * 2 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

}  // namespace

TokenSigner::TokenSigner(std::string secret) : secret_(std::move(secret)) {}

std::string TokenSigner::NewUserId() {
    unsigned char bytes[kUserIdBytes];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for a user id");
    return Hex(bytes, sizeof bytes);
}

std::string TokenSigner::Issue(const std::string& uid) const {
    const std::string body = std::string(kVersion) + uid;
    return body + "." + Mac(body);
}

std::optional<std::string> TokenSigner::Verify(std::string_view token) const {
    if (!token.starts_with(kVersion)) return std::nullopt;
    const auto dot = token.rfind('.');
    // In "v1.abc" the last dot is the prefix's own, at index 2, below the prefix length of 3, so
    // there is no mac to split off. The prefix check above guarantees that rfind finds a dot.
    if (dot < kVersion.size()) return std::nullopt;
    const auto body = token.substr(0, dot);
    const auto mac = token.substr(dot + 1);
    const auto uid = body.substr(kVersion.size());
    if (!IsUserId(uid)) return std::nullopt;
    const std::string expected = Mac(body);
    // The sizes are compared first because CRYPTO_memcmp reads mac.size() bytes from both sides;
    // its running time does not reveal where the first difference lies.
    if (mac.size() != expected.size() || CRYPTO_memcmp(mac.data(), expected.data(), mac.size()) != 0) {
        return std::nullopt;
    }
    return std::string(uid);
}

std::string TokenSigner::Mac(std::string_view message) const {
    // Large enough for any OpenSSL digest; SHA-256 fills 32 bytes, so the result is 64 hex digits.
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), secret_.data(), static_cast<int>(secret_.size()),
              reinterpret_cast<const unsigned char*>(message.data()), message.size(), mac, &size)) {
        throw std::runtime_error("token signature failed");
    }
    return Hex(mac, size);
}

}  // namespace medal
