/*
 * Runs ParseCommandLine on short argument lists and checks the outcome: Run with the fields filled
 * in, Error for malformed input, or Help. Parse builds the argument vector the tests share.
 */
#include <vector>

#include <gtest/gtest.h>

#include "app/CommandLine.h"

namespace medal {
namespace {

ParseOutcome Parse(std::vector<const char*> args, CommandLine& out) {
    // Fills the program name's place at index 0, so the count passed on is one more than the
    // arguments a test gives.
    args.insert(args.begin(), "medal-arcade");
    std::string error;
    return ParseCommandLine(static_cast<int>(args.size()), args.data(), out, error);
}

TEST(CommandLine, ReadsEveryFlag) {
    CommandLine c;
    ASSERT_EQ(Parse({"--headless", "--save-dir", "/tmp/x", "--seed", "42", "--scene", "Pusher",
                     "--seconds", "2.5", "--autoplay", "--screenshot", "a.png"},
                    c),
              ParseOutcome::Run);
    EXPECT_TRUE(c.headless);
    EXPECT_EQ(c.saveDir, "/tmp/x");
    EXPECT_EQ(c.seed.value(), 42u);
    EXPECT_EQ(c.scene, "Pusher");
    EXPECT_DOUBLE_EQ(c.seconds.value(), 2.5);
    EXPECT_TRUE(c.autoplay);
    EXPECT_EQ(c.screenshot, "a.png");
}

class BadCommandLine : public ::testing::TestWithParam<std::vector<const char*>> {};

TEST_P(BadCommandLine, IsRefused) {
    CommandLine c;
    EXPECT_EQ(Parse(GetParam(), c), ParseOutcome::Error);
}

// Covers an unknown flag, a missing value, numbers that are negative, zero, infinite or not
// numbers, and an empty scene name. The last row is refused for --screenshot standing alone;
// ReadsEveryFlag passes it beside other flags.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadCommandLine,
    ::testing::Values(std::vector<const char*>{"--frobnicate"}, std::vector<const char*>{"--seed"},
                      std::vector<const char*>{"--seed", "-1"}, std::vector<const char*>{"--seed", "12x"},
                      std::vector<const char*>{"--seconds", "abc"}, std::vector<const char*>{"--seconds", "0"},
                      std::vector<const char*>{"--seconds", "inf"}, std::vector<const char*>{"--scene", ""},
                      std::vector<const char*>{"--screenshot", "a.png"}));

TEST(CommandLine, HelpWins) {
    CommandLine c;
    EXPECT_EQ(Parse({"--seed", "1", "--help"}, c), ParseOutcome::Help);
}

}  // namespace
}  // namespace medal
