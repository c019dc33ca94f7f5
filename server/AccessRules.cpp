/*
 * Decides whether a read, query or write on a node path is allowed, and turns an allowed write
 * into the batch of rows and node texts to store. Nothing is stored here: each check answers with
 * an ApiError or lets the request go on, and the first refusal ends it. ForUpdate runs every child
 * through ForSet, so a single write and a combined one obey the same rules. ForSet checks the
 * owner, then the month, then the entry's contents. The caller passes in the time, so one request
 * is judged against one clock reading.
 */
#include "server/AccessRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string_view>

namespace medal {

namespace {

// CheckEntry compares the object's size with the length of this list and then looks for each key.
// Object keys are unique, so both checks together mean exactly these keys and no others.
constexpr const char* kEntryKeys[] = {"name", "id", "timeDate", "win", "bet", "odds"};
constexpr const char* kTimeKey = "utcCreatedUnix";

ApiError BadEntry(std::string message) { return {400, "invalid_entry", std::move(message)}; }

// The code points of valid UTF-8 (the JSON reader has already refused anything else).
std::u32string CodePoints(const std::string& utf8) {
    // The lead byte gives the sequence length, and the shifted mask keeps only its payload bits.
    // For the bytes C3 A9, length is 2, C3 & 1F is 3, and (3 << 6) | 29 gives E9, the letter é.
    // The limit on names therefore counts code points, not bytes.
    std::u32string points;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        char32_t point = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length && i + k < utf8.size(); ++k) {
            point = (point << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        points.push_back(point);
        i += length;
    }
    return points;
}

// "<month>/<day>" with no leading zeros, the month being the ranking's own.
bool IsTimeDateOf(const std::string& text, int month) {
    const auto slash = text.find('/');
    if (slash == std::string::npos || text.find('/', slash + 1) != std::string::npos) return false;
    // Gives the number, or -1 when the text isn't one or two digits without a leading zero inside
    // the range. With month 7, "7/4" passes, while "07/4" fails on the zero and "8/4" on the
    // month. A refused month part yields -1, which equals no real month.
    auto plain = [](std::string_view digits, int low, int high) {
        int value = 0;
        if (digits.empty() || digits.size() > 2 || digits[0] == '0') return -1;
        for (char c : digits) {
            if (c < '0' || c > '9') return -1;
            value = value * 10 + (c - '0');
        }
        return value >= low && value <= high ? value : -1;
    };
    return plain(std::string_view(text).substr(0, slash), 1, 12) == month &&
           plain(std::string_view(text).substr(slash + 1), 1, 31) > 0;
}

}  // namespace

// Only a reference is kept, so the settings must outlive this object.
AccessRules::AccessRules(const ServiceSettings& settings) : settings_(settings) {}

bool AccessRules::IsServerTime(const nlohmann::json& value) {
    // The size and key tests come first because the const operator[] of the JSON library must not
    // be used with a key that is absent.
    return value.is_object() && value.size() == 1 && value.contains(".sv") &&
           value[".sv"] == "timestamp";
}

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
            // The client's placeholder is replaced by nowMs here, so the stored text holds a plain
            // number, such as {"utcCreatedUnix":1700000000000}.
            batch.nodes.emplace_back(path.text(), nlohmann::json{{kTimeKey, nowMs}}.dump());
            return batch;
        case NodePath::Kind::RankingEntry: {
            // Segment 1 of a ranking entry's path is the game and segment 2 the entry's key.
            // CheckEntry reads both by index as well, so it may only be given a path of this kind.
            const std::string& key = path.segments()[2];
            if (key != uid) return ApiError{403, "not_your_entry", "a user writes only the entry keyed by their own id"};
            if (auto error = CheckMonth(path, nowMs)) return *error;
            auto entry = CheckEntry(path, value);
            if (auto* error = std::get_if<ApiError>(&entry)) return *error;
            batch.entries.emplace_back(path.rankingNode(), std::get<RankingEntry>(std::move(entry)));
            return batch;
        }
        // Single values inside an entry or the time node end up here too, although ForRead allows
        // them. An entry can only be replaced whole, which keeps its win, bet and odds checked
        // against each other.
        default:
            return ApiError{403, "not_writable", "only ranking entries and the time node can be written"};
    }
}

AccessRules::WriteOutcome AccessRules::ForUpdate(const NodePath& path, const nlohmann::json& children,
                                                 const std::string& uid, std::int64_t nowMs) const {
    if (!children.is_object() || children.empty() || children.size() > settings_.maxUpdateChildren) {
        return ApiError{400, "invalid_update", "an update is an object of one to " +
                                                   std::to_string(settings_.maxUpdateChildren) +
                                                   " child keys to values"};
    }
    WriteBatch batch;
    // The batch is local until every child has passed, so one refused child discards what the
    // earlier ones added. That is what makes an update all or none.
    for (const auto& [key, value] : children.items()) {
        // The key is joined to the parent before parsing, so the child is judged by its full path.
        // At the root there is no parent text, and a slash in front of the key would change the
        // path.
        const auto child = NodePath::Parse(path.text().empty() ? key : path.text() + "/" + key, settings_);
        if (!child) return ApiError{400, "invalid_path", "bad child key"};
        auto outcome = ForSet(*child, value, uid, nowMs);
        if (auto* error = std::get_if<ApiError>(&outcome)) return *error;
        auto& part = std::get<WriteBatch>(outcome);
        std::move(part.entries.begin(), part.entries.end(), std::back_inserter(batch.entries));
        std::move(part.nodes.begin(), part.nodes.end(), std::back_inserter(batch.nodes));
    }
    return batch;
}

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

bool AccessRules::IsRefusedInName(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    return control || bidi;
}

const GameBounds& AccessRules::BoundsOf(const std::string& game) const {
    // A game not named here gets the video slot's bounds, so a new game with other stakes or odds
    // needs its own line.
    if (game == "STRIKEGAME") return settings_.strikeBounds;
    if (game == "OVERCOMEGAME") return settings_.overcomeBounds;
    return settings_.videoSlotBounds;
}

std::variant<RankingEntry, ApiError> AccessRules::CheckEntry(const NodePath& path,
                                                             const nlohmann::json& value) const {
    const std::string& key = path.segments()[2];
    if (!value.is_object() || value.size() != std::size(kEntryKeys)) {
        return BadEntry("an entry is an object of exactly name, id, timeDate, win, bet and odds");
    }
    for (const char* name : kEntryKeys) {
        if (!value.contains(name)) return BadEntry(std::string("missing \"") + name + "\"");
    }
    const auto& name = value["name"];
    if (!name.is_string()) return BadEntry("\"name\" must be a string");
    const auto points = CodePoints(name.get_ref<const std::string&>());
    // An empty name is taken: it is what is left of a name the game accepted once the
    // characters refused below are stripped, and the player must not be refused for it.
    if (points.size() > settings_.maxNameCodePoints) {
        return BadEntry("\"name\" must hold at most " + std::to_string(settings_.maxNameCodePoints) + " characters");
    }
    if (std::any_of(points.begin(), points.end(), IsRefusedInName)) {
        return BadEntry("\"name\" must not hold control characters or direction overrides");
    }
    // A value that isn't a string compares unequal to the key, so it needs no type check of its
    // own.
    if (value["id"] != key) return BadEntry("\"id\" must equal the entry's key");
    const auto& timeDate = value["timeDate"];
    if (!timeDate.is_string() || timeDate.get_ref<const std::string&>().size() > settings_.maxTimeDateBytes ||
        !IsTimeDateOf(timeDate.get_ref<const std::string&>(), path.month())) {
        return BadEntry("\"timeDate\" must be <month>/<day> of the ranking's month");
    }
    // Both counts must pass before they are read as signed 64-bit numbers below; CheckCount has
    // then ruled out fractions, negatives and values too large.
    for (const char* count : {"win", "bet"}) {
        if (auto error = CheckCount(value[count], count)) return *error;
    }
    const auto& odds = value["odds"];
    if (!odds.is_number() || !std::isfinite(odds.get<double>()) || odds.get<double>() < 0.0) {
        return BadEntry("\"odds\" must be a finite number, zero or more");
    }
    const auto win = value["win"].get<std::int64_t>();
    const auto bet = value["bet"].get<std::int64_t>();
    const GameBounds& bounds = BoundsOf(path.segments()[1]);
    // This range check comes before the division, which relies on minBet being at least 1.
    if (bet < bounds.minBet || bet > bounds.maxBet) {
        return BadEntry("\"bet\" must be from " + std::to_string(bounds.minBet) + " to " +
                        std::to_string(bounds.maxBet) + " in this game");
    }
    // The score is the win over the bet; the game divides in single precision.
    const double ratio = static_cast<double>(win) / static_cast<double>(bet);
    if (ratio > bounds.maxOdds * (1.0 + settings_.oddsTolerance)) {
        return BadEntry("\"win\" is more than this game pays for that bet");
    }
    // The allowed gap grows with the ratio but never shrinks below the tolerance itself. With a
    // tolerance of 0.001, a ratio of 200 may differ by 0.2 and a ratio of 0.5 by 0.001, so small
    // scores aren't refused for rounding.
    if (std::abs(odds.get<double>() - ratio) > settings_.oddsTolerance * std::max(ratio, 1.0)) {
        return BadEntry("\"odds\" must be win divided by bet");
    }
    return RankingEntry{key, name.get<std::string>(), timeDate.get<std::string>(), win, bet, odds.get<double>()};
}

std::optional<ApiError> AccessRules::CheckCount(const nlohmann::json& value, const char* key) const {
    // Unsigned values are compared as unsigned, since one above the signed range would turn
    // negative if read as int64 first. A number written as 3.0 is stored as floating point and is
    // refused.
    const bool inRange =
        value.is_number_unsigned()
            ? value.get<std::uint64_t>() <= static_cast<std::uint64_t>(settings_.maxCount)
            : value.is_number_integer() && value.get<std::int64_t>() >= 0 &&
                  value.get<std::int64_t>() <= settings_.maxCount;
    if (inRange) return std::nullopt;
    return BadEntry(std::string("\"") + key + "\" must be a whole number from 0 to " +
                    std::to_string(settings_.maxCount));
}

// Rankings are dated in the game's time zone. Only the month running there takes results, and
// the one before for a few minutes after the change, for a game that ended just before it.
std::optional<ApiError> AccessRules::CheckMonth(const NodePath& path, std::int64_t nowMs) const {
    using namespace std::chrono;
    const auto local = sys_time<milliseconds>(milliseconds(nowMs)) + hours(settings_.rankingUtcOffsetHours);
    // Months are numbered in one unbroken row, so plain comparison works across a new year:
    // December 2023 is 2023 * 12 + 11 = 24287 and January 2024 is 24288.
    auto monthIndex = [](sys_time<milliseconds> at) {
        const year_month_day day{floor<days>(at)};
        return static_cast<int>(day.year()) * 12 + static_cast<int>(static_cast<unsigned>(day.month())) - 1;
    };
    const int target = path.year() * 12 + path.month() - 1;
    const int current = monthIndex(local);
    // The month it was a few minutes ago. With a grace of 5 minutes, 00:03 on 1 January looks back
    // to 23:58 on 31 December, so December is still taken; from 00:05 on, both indexes name
    // January.
    const int graceMonth = monthIndex(local - minutes(settings_.previousMonthGraceMinutes));
    if (target == current || target == graceMonth) return std::nullopt;
    if (target > current) return ApiError{403, "future_month", "that month has not begun"};
    return ApiError{403, "past_month", "that month's ranking is closed"};
}

}  // namespace medal
