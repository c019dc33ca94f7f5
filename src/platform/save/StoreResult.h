#pragma once
#include <string>
#include <utility>

namespace medal {

// What a save store or settings operation did: success, or what failed and why, in words the
// caller can show or check.
struct [[nodiscard]] StoreResult {
    std::string error;  // empty on success

    static StoreResult Ok() { return {}; }
    static StoreResult Failed(std::string why) { return {std::move(why)}; }

    bool ok() const { return error.empty(); }
    explicit operator bool() const { return ok(); }
};

}  // namespace medal
