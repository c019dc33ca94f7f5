/*
 * Splits a slash-separated path into checked segments and settles what it names. Parse refuses
 * text that breaks the limits or the character set, then Classify works from the stored segments
 * and sets the kind and, for rankings, the year and month. A well-formed path of no known shape
 * still parses, as Kind::Other, so callers must check kind() too.
 */
#include "server/NodePath.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace medal {

namespace {

constexpr std::string_view kTimeNode = "_TIME_";
constexpr std::array<std::string_view, 3> kGames = {"STRIKEGAME", "OVERCOMEGAME", "VIDEOSLOT"};

bool IsSegmentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

// A decimal number with no sign and no leading zero, as the game writes years and months.
std::optional<int> PlainNumber(std::string_view text) {
    // Refusing "05" leaves each month a single spelling, so "_2024_05_" cannot become a second
    // ranking beside "_2024_5_".
    if (text.empty() || text.size() > 4 || text[0] == '0') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first non-digit without an error, so "12a" is only caught by
    // comparing the end pointer.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<NodePath> NodePath::Parse(std::string_view text, const ServiceSettings& settings) {
    if (text.size() > settings.maxPathBytes) return std::nullopt;
    NodePath path;
    path.text_ = text;
    // Empty text skips the loop and becomes the root.
    while (!text.empty()) {
        const auto slash = text.find('/');
        const auto segment = text.substr(0, slash);
        if (segment.empty() || segment.size() > settings.maxSegmentBytes ||
            !std::all_of(segment.begin(), segment.end(), IsSegmentChar)) {
            return std::nullopt;
        }
        path.segments_.emplace_back(segment);
        if (path.segments_.size() > settings.maxSegments) return std::nullopt;
        if (slash == std::string_view::npos) break;
        text.remove_prefix(slash + 1);
        if (text.empty()) return std::nullopt;  // a trailing slash names nothing
    }
    path.Classify();
    return path;
}

void NodePath::Classify() {
    const auto depth = segments_.size();
    if (depth == 0) {
        kind_ = Kind::Root;
        return;
    }
    if (segments_[0] == kTimeNode) {
        kind_ = depth == 1 ? Kind::Time : depth == 2 ? Kind::TimeValue : Kind::Other;
        return;
    }
    kind_ = Kind::Other;
    // "_<year>_<month>_"
    const std::string_view month = segments_[0];
    if (depth < 2 || month.size() < 5 || month.front() != '_' || month.back() != '_') return;
    const auto split = month.find('_', 1);
    // In "_2024_5_" the split is at 5, giving "2024" and, from position 6 with length 8 - 5 - 2 =
    // 1, "5". In "_2024_" the split found is the closing underscore, so it is refused.
    if (split == std::string_view::npos || split + 1 >= month.size() - 1) return;
    const auto year = PlainNumber(month.substr(1, split - 1));
    const auto monthNumber = PlainNumber(month.substr(split + 1, month.size() - split - 2));
    if (!year || *year < 1000 || !monthNumber || *monthNumber < 1 || *monthNumber > 12) return;
    if (std::find(kGames.begin(), kGames.end(), segments_[1]) == kGames.end()) return;
    year_ = *year;
    month_ = *monthNumber;
    kind_ = depth == 2 ? Kind::RankingNode : depth == 3 ? Kind::RankingEntry : Kind::RankingValue;
}

// Needs at least two segments, which the ranking kinds guarantee.
std::string NodePath::rankingNode() const { return segments_[0] + "/" + segments_[1]; }

}  // namespace medal
