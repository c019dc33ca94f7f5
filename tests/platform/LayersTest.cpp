/*
 * Checks that layer names and numbers map to each other in both directions, and what unknown input
 * gives.
 */
#include <gtest/gtest.h>

#include "platform/Layers.h"

namespace medal {
namespace {

TEST(Layers, NamesMapToStableNumbers) {
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    const int medal = Layers::Define("LayersTest.Medal");
    // "Default" holds 0 and -1 means unknown, so a newly defined layer must be above 0.
    ASSERT_GT(medal, 0);
    EXPECT_EQ(Layers::Define("LayersTest.Medal"), medal) << "naming again keeps the number";
    EXPECT_EQ(Layers::NameToLayer("LayersTest.Medal"), medal);
    EXPECT_EQ(Layers::LayerToName(medal), "LayersTest.Medal");
    EXPECT_EQ(Layers::NameToLayer("LayersTest.Unknown"), -1);
    EXPECT_EQ(Layers::NameToLayer(""), -1);
    // kCount is itself out of range and gives an empty name.
    EXPECT_EQ(Layers::LayerToName(Layers::kCount), "");
}

}  // namespace
}  // namespace medal
