/*
 * Checks the digits that SetCharNonAlloc puts into a Text by way of the caller's buffer, whose
 * size limits how many are shown.
 */
#include <vector>

#include <gtest/gtest.h>

#include "core/NonAllocUtil.h"
#include "platform/ui/Text.h"

namespace medal {
namespace {

struct DigitCase {
    int number;
    int cells;
    bool zeroFlg;
    const char* shown;
};

// A number too long for its cells loses its leading digits: 12345 in 4 cells shows 2345. With
// zeroFlg the spare cells show zeros, so 7 becomes 0007; without it 58 in 9 cells stays 58.
class DigitWriter : public ::testing::TestWithParam<DigitCase> {};

TEST_P(DigitWriter, ShowsTheDigitsThatFit) {
    Text text;
    std::vector<int> buffer(static_cast<std::size_t>(GetParam().cells), -1);
    NonAllocUtil::SetCharNonAlloc(text, buffer, GetParam().number, GetParam().zeroFlg);
    EXPECT_EQ(text.str(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, DigitWriter,
    ::testing::Values(DigitCase{0, 4, false, "0"}, DigitCase{7, 4, true, "0007"},
                      DigitCase{12345, 4, true, "2345"}, DigitCase{0, 3, true, "000"},
                      // Powers of ten are where a floating-point digit count would come up short.
                      DigitCase{1000, 4, false, "1000"}, DigitCase{999999999, 9, false, "999999999"},
                      DigitCase{1000000000, 10, false, "1000000000"}, DigitCase{58, 9, false, "58"},
                      DigitCase{123456, 4, false, "3456"}));

TEST(DigitWriter, ARedrawReusesTheCallersBuffer) {
    Text text;
    std::vector<int> buffer(6);
    const int* cells = buffer.data();
    for (int n : {5, 120, 99999}) NonAllocUtil::SetCharNonAlloc(text, buffer, n, false);
    EXPECT_EQ(text.str(), "99999");
    // digit holds the length of the number written last. The cells hold character codes, hence '9'
    // and not 9 below.
    EXPECT_EQ(NonAllocUtil::digit, 5);
    EXPECT_EQ(buffer.data(), cells);
    EXPECT_EQ(buffer[0], '9');
}

}  // namespace
}  // namespace medal
