// The name the upload sends: what the service would refuse is taken out, nothing else.
#include <gtest/gtest.h>

#include "online/RankingName.h"

namespace medal::test {
namespace {

struct NameCase {
    const char* name;
    std::string given;
    std::string sent;
};

// GoogleTest finds this overload by the argument's type and prints the label instead of the raw
// bytes, some of which are control characters.
void PrintTo(const NameCase& c, std::ostream* out) { *out << c.name; }

class RankingNameClean : public ::testing::TestWithParam<NameCase> {};

TEST_P(RankingNameClean, DropsOnlyWhatTheServiceRefuses) { EXPECT_EQ(RankingName::Clean(GetParam().given), GetParam().sent); }

// The Nul case passes its length, as the string would otherwise end at the zero byte. Split
// literals keep a following letter such as b out of the hex escape. A malformed byte is replaced
// by U+FFFD, not dropped, and a name of nothing but refused characters becomes empty.
INSTANTIATE_TEST_SUITE_P(Names, RankingNameClean, ::testing::Values(
    NameCase{"Japanese", "メダル王", "メダル王"},
    NameCase{"MarkupStaysText", "<b>王</b>", "<b>王</b>"},
    NameCase{"Nul", std::string("a\0b", 3), "ab"},
    NameCase{"EscapeSequence", "\x1B[31mred", "[31mred"},
    NameCase{"C1Control", "a\xC2\x85" "b", "ab"},
    NameCase{"RightToLeftOverride", "\xE2\x80\xAE" "abc", "abc"},
    NameCase{"Isolate", "x\xE2\x81\xA6y", "xy"},
    NameCase{"MalformedByte", "a\xFF" "b", "a\xEF\xBF\xBD" "b"},
    NameCase{"OnlyRefused", "\x07\xE2\x80\x8F", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medal::test
