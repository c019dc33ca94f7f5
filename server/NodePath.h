#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/ServiceSettings.h"

namespace medal {

// A database path that has passed the service's checks, and what it names. Only letters,
// digits, '_' and '-' may appear in a segment, so a path can never climb up ("..") or carry
// quotes, and what it names is decided here once.
class NodePath {
public:
    enum class Kind {
        Root,
        Time,          // "_TIME_"
        TimeValue,     // "_TIME_/<key>"
        RankingNode,   // "_<year>_<month>_/<game>"
        RankingEntry,  // "_<year>_<month>_/<game>/<user id>"
        RankingValue,  // "_<year>_<month>_/<game>/<user id>/<key>"
        Other,
    };

    static std::optional<NodePath> Parse(std::string_view text, const ServiceSettings& settings);

    Kind kind() const { return kind_; }
    const std::string& text() const { return text_; }
    const std::vector<std::string>& segments() const { return segments_; }
    int year() const { return year_; }
    int month() const { return month_; }
    // The ranking node ("_<year>_<month>_/<game>") of a ranking path.
    std::string rankingNode() const;

private:
    void Classify();

    std::string text_;
    std::vector<std::string> segments_;
    Kind kind_ = Kind::Other;
    int year_ = 0;
    int month_ = 0;
};

}  // namespace medal
