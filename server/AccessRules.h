#pragma once
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

#include "server/ApiError.h"
#include "server/NodePath.h"
#include "server/RankingEntry.h"
#include "server/ServiceSettings.h"
#include "server/WriteBatch.h"

namespace medal {

// Who may read and write what. A signed-in user writes only their own entry of a ranking that
// has begun, holding exactly the six values of an entry, and the time node, which always gets
// the service's own clock. Rankings and the time are open to read. Everything else is refused.
class AccessRules {
public:
    using WriteOutcome = std::variant<WriteBatch, ApiError>;

    explicit AccessRules(const ServiceSettings& settings);

    // Replaces the value at `path` by `value`.
    WriteOutcome ForSet(const NodePath& path, const nlohmann::json& value, const std::string& uid,
                        std::int64_t nowMs) const;
    // Sets each child of `path` named in `children` to its value, all or none.
    WriteOutcome ForUpdate(const NodePath& path, const nlohmann::json& children,
                           const std::string& uid, std::int64_t nowMs) const;
    std::optional<ApiError> ForRead(const NodePath& path) const;
    std::optional<ApiError> ForQuery(const NodePath& path) const;

    // The placeholder a client writes where it wants the service's time.
    static bool IsServerTime(const nlohmann::json& value);

private:
    std::variant<RankingEntry, ApiError> CheckEntry(const nlohmann::json& value,
                                                    const std::string& key) const;
    std::optional<ApiError> CheckCount(const nlohmann::json& value, const char* key) const;
    bool MonthHasBegun(const NodePath& path, std::int64_t nowMs) const;

    const ServiceSettings& settings_;
};

}  // namespace medal
