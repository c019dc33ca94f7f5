/*
 * Checks that writing a medal count through the setter caps it at 999999999, both in the field
 * itself and through the getter. The cases include the cap, the first value above it and the
 * largest int, which must not wrap.
 */
#include "core/records/MyData.h"

#include <gtest/gtest.h>

namespace medal {
namespace {

struct HaveMedalCase {
    int written;
    int held;
};

class HaveMedalCap : public ::testing::TestWithParam<HaveMedalCase> {};

TEST_P(HaveMedalCap, NeverHoldsMoreThan999999999) {
    MyData data;
    data.SetHaveMedal(GetParam().written);
    EXPECT_EQ(data.haveMedal, GetParam().held);
    EXPECT_EQ(data.HaveMedal(), GetParam().held);
}

INSTANTIATE_TEST_SUITE_P(Values, HaveMedalCap,
                         ::testing::Values(HaveMedalCase{1234, 1234}, HaveMedalCase{0, 0},
                                           HaveMedalCase{999999999, 999999999},
                                           HaveMedalCase{1000000000, 999999999},
                                           HaveMedalCase{2147483647, 999999999}));

}  // namespace
}  // namespace medal
