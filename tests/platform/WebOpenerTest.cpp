/*
 * Checks which addresses the web opener accepts, without opening one, and that a missing opener
 * program comes back as a plain false.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/WebOpener.h"

namespace medal {
namespace {

struct AddressCase {
    const char* address;
    bool openable;
};

class WebAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(WebAddress, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    EXPECT_EQ(WebOpener::IsOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}

// The scheme counts in either letter case, but it must come first and have something after its
// slashes. A space, a tab or the 0x7f byte refuses the whole address, while a semicolon in the
// query does not.
INSTANTIATE_TEST_SUITE_P(Addresses, WebAddress, ::testing::Values(
    AddressCase{"https://example.org/privacy", true},
    AddressCase{"HTTPS://EXAMPLE.ORG/", true},
    AddressCase{"http://example.org/p?q=1;rm", true},
    AddressCase{"https://", false},
    AddressCase{"ftp://example.org/", false},
    AddressCase{"javascript:alert(1)", false},
    AddressCase{"-https://example.org", false},
    AddressCase{"https://example.org/a b", false},
    AddressCase{"https://example.org/\tx", false},
    AddressCase{"https://example.org/\x7f", false},
    AddressCase{"", false}));

TEST(WebOpener, WithoutAnOpenerNothingHappens) {
    // An empty PATH: the opener cannot be found, and that is reported, not thrown or waited on.
    const char* path = std::getenv("PATH");
    // Copied because setenv may invalidate the pointer that getenv returned.
    const std::string saved = path ? path : "";
    ::setenv("PATH", "", 1);
    // The result is kept and checked only once PATH, which the whole process shares, has been put
    // back.
    const bool opened = WebOpener::Open("https://example.org/privacy");
    ::setenv("PATH", saved.c_str(), 1);
    EXPECT_FALSE(opened);
}

}  // namespace
}  // namespace medal
