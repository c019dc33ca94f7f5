/*
 * Checks how a DataSnapshot converts its JSON value and how it orders and finds its children. A
 * table of values drives one parameterised test, which compares four conversions per value. A
 * second test sets a node built from a JSON object beside one built from a ready list, the form in
 * which a query answers.
 */
#include <gtest/gtest.h>

#include "platform/cloud/DataSnapshot.h"

namespace medal::test {
namespace {

// std::nullopt in a column means that the conversion has to answer nothing, not a default such as
// 0.
struct Conversion {
    const char* json;
    std::optional<float> asFloat;
    std::optional<std::int32_t> asInt32;
    std::optional<std::int64_t> asInt64;
    std::optional<std::string> asString;
};

class SnapshotConversion : public ::testing::TestWithParam<Conversion> {};

TEST_P(SnapshotConversion, ConvertsOrSaysItCannot) {
    const auto& c = GetParam();
    const DataSnapshot snapshot("v", nlohmann::json::parse(c.json));
    EXPECT_EQ(snapshot.AsFloat(), c.asFloat);
    EXPECT_EQ(snapshot.AsInt32(), c.asInt32);
    EXPECT_EQ(snapshot.AsInt64(), c.asInt64);
    EXPECT_EQ(snapshot.AsString(), c.asString);
}

// 1798006281879 is above the 32-bit maximum of 2147483647, so AsInt32 is empty while AsInt64 keeps
// every digit.
INSTANTIATE_TEST_SUITE_P(Values, SnapshotConversion, ::testing::Values(
    Conversion{"3000", 3000.0f, 3000, 3000, "3000"},
    Conversion{"2.5", 2.5f, 2, 2, "2.5"},  // to the nearest integer, ties to even
    Conversion{"3.5", 3.5f, 4, 4, "3.5"},
    Conversion{"1798006281879", 1798006281879.0f, std::nullopt, 1798006281879, "1798006281879"},
    Conversion{"\"7/14\"", std::nullopt, std::nullopt, std::nullopt, "7/14"},
    Conversion{"\"12\"", 12.0f, 12, 12, "12"},
    Conversion{"null", std::nullopt, std::nullopt, std::nullopt, std::nullopt}));

TEST(DataSnapshot, ChildrenOfAReadComeByKeyAndOfAQueryInItsOrder) {
    const DataSnapshot read("node", nlohmann::json::parse(R"({"b":{"odds":1},"a":{"odds":2}})"));
    ASSERT_EQ(read.children().size(), 2u);
    EXPECT_EQ(read.children()[0].key(), "a");
    EXPECT_EQ(read.Child("b").Child("odds").AsFloat(), 1.0f);
    EXPECT_FALSE(read.Child("c").exists());

    // The list is in the order of odds, 1 before 2. Sorting it by key would put "a" first and fail
    // the check below.
    const DataSnapshot query("node", std::vector<DataSnapshot>{
        DataSnapshot("b", nlohmann::json{{"odds", 1}}), DataSnapshot("a", nlohmann::json{{"odds", 2}})});
    ASSERT_EQ(query.children().size(), 2u);
    EXPECT_EQ(query.children()[0].key(), "b");
    EXPECT_TRUE(query.exists());
    EXPECT_FALSE(DataSnapshot("node", std::vector<DataSnapshot>{}).exists());
}

}  // namespace
}  // namespace medal::test
