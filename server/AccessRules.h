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

// Who may read and write what. A signed-in user writes only their own entry of the current
// month's ranking (or of the month before, just after the change), holding exactly the six
// values of an entry as the game can produce them, and the time node, which always gets the
// service's own clock. Rankings and the time are open to read. Everything else is refused.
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
    // Control characters and bidirectional overrides and isolates: they could hide or reorder
    // other players' rows wherever names are shown.
    static bool IsRefusedInName(char32_t codePoint);

private:
    std::variant<RankingEntry, ApiError> CheckEntry(const NodePath& path, const nlohmann::json& value) const;
    std::optional<ApiError> CheckCount(const nlohmann::json& value, const char* key) const;
    std::optional<ApiError> CheckMonth(const NodePath& path, std::int64_t nowMs) const;
    const GameBounds& BoundsOf(const std::string& game) const;

    const ServiceSettings& settings_;
};

}  // namespace medal
