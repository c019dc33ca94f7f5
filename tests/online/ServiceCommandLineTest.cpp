/*
 * Checks how ServiceCommandLine::Parse turns an argument list into options or an error text. A
 * table of cases covers the listen address and the rejected inputs, and a separate test covers the
 * store options and the help flag. Parse answers through its optional result and two out
 * parameters, so each test looks at both.
 */
#include <gtest/gtest.h>

#include "server/ServiceCommandLine.h"

namespace medal::test {
namespace {

struct CommandLineCase {
    std::vector<std::string> args;
    bool valid;
    std::string host;
    int port;
};

class ServiceCommandLineParse : public ::testing::TestWithParam<CommandLineCase> {};

TEST_P(ServiceCommandLineParse, TakesTheListenAddressOrSaysWhatIsWrong) {
    const auto& c = GetParam();
    bool help = false;
    std::string error;
    const auto options = ServiceCommandLine::Parse(c.args, help, error);
    ASSERT_EQ(options.has_value(), c.valid) << error;
    // A rejected case has no options to read, so this return keeps the dereferences below off an
    // empty optional. The host and port in such rows are only fillers.
    if (!c.valid) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(options->host, c.host);
    EXPECT_EQ(options->port, c.port);
}

// The first row pins the defaults. Port 0 is accepted, 65536 is one past the largest port, "80x"
// must not be read as 80, and the brackets around ::1 are dropped from the host.
INSTANTIATE_TEST_SUITE_P(Args, ServiceCommandLineParse, ::testing::Values(
    CommandLineCase{{}, true, "127.0.0.1", 8787},
    CommandLineCase{{"--listen", "0.0.0.0:0"}, true, "0.0.0.0", 0},
    CommandLineCase{{"--listen", "[::1]:9000", "--data", "/tmp/x"}, true, "::1", 9000},
    CommandLineCase{{"--listen", "127.0.0.1"}, false, "", 0},
    CommandLineCase{{"--listen", "127.0.0.1:65536"}, false, "", 0},
    CommandLineCase{{"--listen", "127.0.0.1:80x"}, false, "", 0},
    CommandLineCase{{"--postgres"}, false, "", 0},
    CommandLineCase{{"--secret", "f"}, false, "", 0}));

TEST(ServiceCommandLine, PostgresAndSecretFileAreKeptAsGiven) {
    bool help = false;
    std::string error;
    const auto options = ServiceCommandLine::Parse(
        {"--postgres", "host=db dbname=ranking", "--secret-file", "/run/secret", "--data", "/srv/r"}, help, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->postgres, "host=db dbname=ranking");
    EXPECT_EQ(options->secretFile, "/run/secret");
    EXPECT_EQ(options->dataDir, "/srv/r");
    EXPECT_FALSE(help);
    // Asking for help still yields options rather than an error. The flag was false just before,
    // so only this call can have set it.
    EXPECT_TRUE(ServiceCommandLine::Parse({"--help"}, help, error));
    EXPECT_TRUE(help);
}

}  // namespace
}  // namespace medal::test
