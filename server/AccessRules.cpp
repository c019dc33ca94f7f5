/*
 * Decides who may write, read or query a node, and turns an accepted write into a WriteBatch
 * without storing anything itself. ForSet judges one path by its kind, and ForUpdate sends each
 * child through ForSet and joins the parts, so single and multi-child writes obey the same rules.
 * A ranking entry must pass an ownership check, then a month check, then a check of its values.
 * Refusals come back as ApiError values, in a variant or an optional, and no call leaves state
 * behind for the next.
 */
#include "server/AccessRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace medal {

namespace {

// CheckEntry uses the length of this list as the exact member count of an entry. A key added here
// becomes mandatory at once, and entries with the present six keys would be refused.
constexpr const char* kEntryKeys[] = {"name", "id", "timeDate", "win", "bet", "odds"};
constexpr const char* kTimeKey = "utcCreatedUnix";

ApiError BadEntry(std::string message) { return {400, "invalid_entry", std::move(message)}; }

// Counts characters rather than bytes by skipping UTF-8 continuation bytes, which have the bit
// form 10xxxxxx. "枚" is the bytes E6 9E 9A: only E6 is counted, giving 1.
std::size_t CodePoints(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(
        utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

}  // namespace

// The settings are kept by reference, so they must outlive this object.
AccessRules::AccessRules(const ServiceSettings& settings) : settings_(settings) {}

bool AccessRules::IsServerTime(const nlohmann::json& value) {
    // The order of the tests matters: operator[] on a const JSON object needs the key to exist, so
    // contains() has to come first. The size test refuses a placeholder that carries further
    // members.
    return value.is_object() && value.size() == 1 && value.contains(".sv") &&
           value[".sv"] == "timestamp";
}

// The caller passes one nowMs, which serves both as the stamp for the time node and as the clock
// for the month check.
AccessRules::WriteOutcome AccessRules::ForSet(const NodePath& path, const nlohmann::json& value,
                                              const std::string& uid, std::int64_t nowMs) const {
    WriteBatch batch;
    switch (path.kind()) {
        case NodePath::Kind::Time:
            // Anyone may stamp the time, but only with the service's clock: the game reads this
            // node back to learn the date, so another value would mislead every player.
            if (!value.is_object() || value.size() != 1 || !value.contains(kTimeKey) ||
                !IsServerTime(value[kTimeKey])) {
                return ApiError{403, "time_is_server_time",
                                "the time node holds only {\"utcCreatedUnix\": {\".sv\": \"timestamp\"}}"};
            }
            // The client's placeholder is swapped for the actual time here, so the stored text
            // looks like {"utcCreatedUnix":1700000000000}, in milliseconds.
            batch.nodes.emplace_back(path.text(), nlohmann::json{{kTimeKey, nowMs}}.dump());
            return batch;
        case NodePath::Kind::RankingEntry: {
            // Index 2 exists because NodePath gives the kind RankingEntry only to paths of exactly
            // three segments: month, game, user id.
            const std::string& key = path.segments()[2];
            if (key != uid) return ApiError{403, "not_your_entry", "a user writes only the entry keyed by their own id"};
            if (!MonthHasBegun(path, nowMs)) return ApiError{403, "future_month", "that month has not begun"};
            auto entry = CheckEntry(value, key);
            if (auto* error = std::get_if<ApiError>(&entry)) return *error;
            batch.entries.emplace_back(path.rankingNode(), std::get<RankingEntry>(std::move(entry)));
            return batch;
        }
        // RankingValue ends up here too, so a single field such as "win" cannot be written alone.
        // An entry is replaced as a whole, which lets CheckEntry see all its values together.
        default:
            return ApiError{403, "not_writable", "only ranking entries and the time node can be written"};
    }
}

AccessRules::WriteOutcome AccessRules::ForUpdate(const NodePath& path, const nlohmann::json& children,
                                                 const std::string& uid, std::int64_t nowMs) const {
    // This test must come before items() is walked; an empty object would otherwise yield an empty
    // batch that looks like an accepted write.
    if (!children.is_object() || children.empty()) {
        return ApiError{400, "invalid_update", "an update is a non-empty object of child keys to values"};
    }
    WriteBatch batch;
    for (const auto& [key, value] : children.items()) {
        // The joined text is parsed afresh, so a key may hold slashes itself: at the root,
        // "_2024_5_/VIDEOSLOT/u1" names an entry. The root adds no slash, since a leading one
        // would make an empty first segment and be refused.
        const auto child = NodePath::Parse(path.text().empty() ? key : path.text() + "/" + key, settings_);
        if (!child) return ApiError{400, "invalid_path", "bad child key"};
        auto outcome = ForSet(*child, value, uid, nowMs);
        // The first refused child ends the update, and the parts gathered so far are dropped with
        // the local batch.
        if (auto* error = std::get_if<ApiError>(&outcome)) return *error;
        auto& part = std::get<WriteBatch>(outcome);
        std::move(part.entries.begin(), part.entries.end(), std::back_inserter(batch.entries));
        std::move(part.nodes.begin(), part.nodes.end(), std::back_inserter(batch.nodes));
    }
    return batch;
}

// An empty optional means the read is allowed.
std::optional<ApiError> AccessRules::ForRead(const NodePath& path) const {
    switch (path.kind()) {
        case NodePath::Kind::Time:
        case NodePath::Kind::TimeValue:
        case NodePath::Kind::RankingEntry:
        case NodePath::Kind::RankingValue:
            return std::nullopt;
        case NodePath::Kind::RankingNode:
            // A whole ranking can hold any number of players: it is read through a bounded query.
            return ApiError{400, "query_required", "read a ranking with orderBy and limitToLast"};
        default:
            return ApiError{403, "not_readable", "only rankings and the time node can be read"};
    }
}

std::optional<ApiError> AccessRules::ForQuery(const NodePath& path) const {
    if (path.kind() == NodePath::Kind::RankingNode) return std::nullopt;
    return ApiError{400, "not_queryable", "only a ranking node can be queried"};
}

std::variant<RankingEntry, ApiError> AccessRules::CheckEntry(const nlohmann::json& value,
                                                             const std::string& key) const {
    // Together with the loop below this means exactly the listed keys: six members that include
    // all six names leave no room for a seventh.
    if (!value.is_object() || value.size() != std::size(kEntryKeys)) {
        return BadEntry("an entry is an object of exactly name, id, timeDate, win, bet and odds");
    }
    for (const char* name : kEntryKeys) {
        if (!value.contains(name)) return BadEntry(std::string("missing \"") + name + "\"");
    }
    const auto& name = value["name"];
    // The type test must come first, because get_ref throws when the value is not a string.
    if (!name.is_string() || CodePoints(name.get_ref<const std::string&>()) > settings_.maxNameCodePoints) {
        return BadEntry("\"name\" must be a string of at most " +
                        std::to_string(settings_.maxNameCodePoints) + " characters");
    }
    // An id of another type also compares unequal, so the number 5 does not match the key "5".
    if (value["id"] != key) return BadEntry("\"id\" must equal the entry's key");
    const auto& timeDate = value["timeDate"];
    if (!timeDate.is_string() || timeDate.get_ref<const std::string&>().size() > settings_.maxTimeDateBytes) {
        return BadEntry("\"timeDate\" must be a short string");
    }
    for (const char* count : {"win", "bet"}) {
        if (auto error = CheckCount(value[count], count)) return *error;
    }
    const auto& odds = value["odds"];
    // The finite test is needed besides the range test: every comparison with NaN is false, so NaN
    // would get past "< 0.0".
    if (!odds.is_number() || !std::isfinite(odds.get<double>()) || odds.get<double>() < 0.0) {
        return BadEntry("\"odds\" must be a finite number, zero or more");
    }
    return RankingEntry{key, name.get<std::string>(), timeDate.get<std::string>(),
                        value["win"].get<std::int64_t>(), value["bet"].get<std::int64_t>(),
                        odds.get<double>()};
}

std::optional<ApiError> AccessRules::CheckCount(const nlohmann::json& value, const char* key) const {
    // The JSON library keeps parsed non-negative integers as unsigned, so they are compared as
    // such; read as int64, 18446744073709551615 would turn into -1. A value like 5.0 is a float
    // and is refused.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(settings_.maxCount)
            : value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                  value.get<std::int64_t>() <= settings_.maxCount;
    if (inRange) return std::nullopt;
    return BadEntry(std::string("\"") + key + "\" must be a whole number from 0 to " +
                    std::to_string(settings_.maxCount));
}

// Rankings are dated in the game's time zone; a month that has not begun there cannot hold
// results yet.
bool AccessRules::MonthHasBegun(const NodePath& path, std::int64_t nowMs) const {
    using namespace std::chrono;
    // Shifts the instant so that its calendar date is the local one. With an offset of 9, 30 April
    // 16:00 UTC becomes 1 May 01:00, and May is already open.
    const auto local = sys_time<milliseconds>(milliseconds(nowMs)) + hours(settings_.rankingUtcOffsetHours);
    const year_month_day today{floor<days>(local)};
    // Counting months as year * 12 + month keeps the order across a new year: December 2023 is
    // 24288 and January 2024 is 24289. Earlier months stay writable, as the test is "<=".
    const int current = static_cast<int>(today.year()) * 12 + static_cast<int>(static_cast<unsigned>(today.month()));
    return path.year() * 12 + path.month() <= current;
}

}  // namespace medal
