/*
 * Feeds argument lists to the command line parser and checks the options, the help flag and the
 * error text that come back. A table covers the listen address and malformed arguments; separate
 * tests cover where the database connection comes from and which values are passed through.
 * Parsing hands back either options or nothing plus an error. One test sets an environment
 * variable of the whole process and clears it again before it checks anything.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "server/ServiceCommandLine.h"

namespace medal::test {
namespace {

// For an invalid case host and port are just fillers; the test returns before it compares them.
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
    if (!c.valid) {
        EXPECT_FALSE(error.empty());
        return;
    }
    EXPECT_EQ(options->host, c.host);
    EXPECT_EQ(options->port, c.port);
}

// No arguments give the defaults. Port 0 is valid, while 65536 is one past the largest port. The
// brackets around an IPv6 address are removed. Characters after the number, a missing port, an
// option without its value and the unknown "--secret" are all refused.
INSTANTIATE_TEST_SUITE_P(Args, ServiceCommandLineParse, ::testing::Values(
    CommandLineCase{{}, true, "127.0.0.1", 8787},
    CommandLineCase{{"--listen", "0.0.0.0:0"}, true, "0.0.0.0", 0},
    CommandLineCase{{"--listen", "[::1]:9000", "--data", "/tmp/x"}, true, "::1", 9000},
    CommandLineCase{{"--listen", "127.0.0.1"}, false, "", 0},
    CommandLineCase{{"--listen", "127.0.0.1:65536"}, false, "", 0},
    CommandLineCase{{"--listen", "127.0.0.1:80x"}, false, "", 0},
    CommandLineCase{{"--postgres"}, false, "", 0},
    CommandLineCase{{"--postgres", "host=db password=hunter2"}, false, "", 0},
    CommandLineCase{{"--postgres-file"}, false, "", 0},
    CommandLineCase{{"--secret", "f"}, false, "", 0}));

TEST(ServiceCommandLine, PostgresComesFromAFileOrTheEnvironmentNeverTheCommandLine) {
    bool help = false;
    std::string error;
    EXPECT_FALSE(ServiceCommandLine::Parse({"--postgres", "host=db password=hunter2"}, help, error));
    // The error has to name the option to use instead, and must not repeat the password, since
    // error output often ends up in logs.
    EXPECT_NE(error.find("--postgres-file"), std::string::npos);
    EXPECT_EQ(error.find("hunter2"), std::string::npos);

    ::setenv(ServiceCommandLine::kPostgresVariable, "host=db dbname=from-env", 1);
    const auto fromEnvironment = ServiceCommandLine::Parse({}, help, error);
    const auto fromFile = ServiceCommandLine::Parse({"--postgres-file", "/run/pg"}, help, error);
    ::unsetenv(ServiceCommandLine::kPostgresVariable);
    // The variable is already cleared here, because a failed assertion leaves the test at once and
    // would otherwise pass the setting on to later tests.
    ASSERT_TRUE(fromEnvironment && fromFile) << error;
    EXPECT_EQ(fromEnvironment->postgres, "host=db dbname=from-env");
    EXPECT_EQ(fromFile->postgres, "");  // the file, named on purpose, wins over the environment
    EXPECT_EQ(fromFile->postgresFile, "/run/pg");
}

TEST(ServiceCommandLine, PostgresAndSecretFileAreKeptAsGiven) {
    bool help = false;
    std::string error;
    const auto options = ServiceCommandLine::Parse(
        {"--postgres-file", "/run/pg", "--secret-file", "/run/secret", "--data", "/srv/r", "--trusted-proxy",
         "10.0.0.2"}, help, error);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->postgresFile, "/run/pg");
    EXPECT_EQ(options->trustedProxy, "10.0.0.2");
    EXPECT_EQ(options->secretFile, "/run/secret");
    EXPECT_EQ(options->dataDir, "/srv/r");
    EXPECT_FALSE(help);
    // Asking for help is no error: options still come back, and only the flag tells the caller to
    // print the help.
    EXPECT_TRUE(ServiceCommandLine::Parse({"--help"}, help, error));
    EXPECT_TRUE(help);
}

}  // namespace
}  // namespace medal::test
