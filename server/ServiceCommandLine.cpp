/*
 * Turns the argument list into ServiceOptions in one pass from left to right, starting from the
 * defaults and stopping at the first mistake. Parse reports a mistake through `error` and an empty
 * result, and hands the address to ParseListen. The environment supplies the default data folder
 * before the pass and the PostgreSQL connection string after it. No file is opened here: paths are
 * only recorded.
 */
#include "server/ServiceCommandLine.h"

#include <charconv>
#include <cstdlib>

namespace medal {

const char* const ServiceCommandLine::kUsage =
    "usage: medal-ranking [--listen ADDR:PORT] [--data DIR] [--postgres-file FILE]\n"
    "                     [--secret-file FILE] [--trusted-proxy ADDR] [--help]\n"
    "  --listen ADDR:PORT    address to serve on (default 127.0.0.1:8787; port 0 picks a free one)\n"
    "  --data DIR            data folder: the SQLite database and the generated token secret\n"
    "                        (default $XDG_DATA_HOME/medal-ranking or ~/.local/share/medal-ranking)\n"
    "  --postgres-file FILE  store in the PostgreSQL database whose connection string FILE holds\n"
    "                        instead of SQLite (or set MEDAL_RANKING_POSTGRES to the string)\n"
    "  --secret-file FILE    read the token secret from FILE (the same file for every process\n"
    "                        sharing one database) instead of generating one in the data folder\n"
    "  --trusted-proxy ADDR  the reverse proxy's address: its X-Forwarded-For names the player\n"
    "  --per-address-limit N sign-ins and writes one address may make, at once and per second\n"
    "                        (for a load run from one machine; per-player limits stay)\n"
    "  --help                show this text\n";

namespace {

// Writes to `options` only after both host and port have passed, so a refused address leaves them
// as they were.
bool ParseListen(const std::string& text, ServiceOptions& options) {
    // The last colon separates the port, because an IPv6 host has colons of its own: "[::1]:8787"
    // splits into "[::1]" and "8787".
    const auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    std::string host = text.substr(0, colon);
    // The brackets only set an IPv6 address apart from its port, so "[::1]" becomes "::1".
    if (host.size() > 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
    const std::string portText = text.substr(colon + 1);
    int port = -1;
    const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
    // from_chars stops at the first character that is not part of the number, so "87x" parses as
    // 87 and only the end check refuses it. An empty port fails with an error code.
    if (error != std::errc() || end != portText.data() + portText.size() || port < 0 || port > 65535) {
        return false;
    }
    options.host = host;
    options.port = port;
    return true;
}

}  // namespace

std::filesystem::path ServiceCommandLine::DefaultDataDir() {
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        return std::filesystem::path(xdg) / "medal-ranking";
    }
    if (const char* home = std::getenv("HOME"); home && *home) {
        return std::filesystem::path(home) / ".local" / "share" / "medal-ranking";
    }
    // With neither variable set the path is relative, so the folder depends on the working
    // directory.
    return "medal-ranking-data";
}

std::optional<ServiceOptions> ServiceCommandLine::Parse(const std::vector<std::string>& args,
                                                        bool& help, std::string& error) {
    ServiceOptions options;
    options.dataDir = DefaultDataDir();
    help = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help") {
            // Returns at once: arguments after --help are not checked, while a mistake before it
            // has already been reported.
            help = true;
            return options;
        }
        // Tested before the general check below, which would answer only that the option is
        // unknown.
        if (arg == "--postgres") {
            error = "--postgres is gone: a connection string on the command line shows its password to "
                    "every user; put it in a file for --postgres-file or in MEDAL_RANKING_POSTGRES";
            return std::nullopt;
        }
        if (arg != "--listen" && arg != "--data" && arg != "--postgres-file" && arg != "--secret-file" &&
            arg != "--trusted-proxy" && arg != "--per-address-limit") {
            error = "unknown option " + arg;
            return std::nullopt;
        }
        // The next argument is the value even if it looks like an option: "--data --help" names a
        // folder "--help".
        if (i + 1 >= args.size() || args[i + 1].empty()) {
            error = arg + " needs a value";
            return std::nullopt;
        }
        // Moves past the value, so the loop does not read it as an option. A repeated option
        // overwrites the earlier one.
        const std::string& value = args[++i];
        if (arg == "--listen" && !ParseListen(value, options)) {
            error = "--listen takes ADDR:PORT, for example 127.0.0.1:8787";
            return std::nullopt;
        }
        if (arg == "--data") options.dataDir = value;
        if (arg == "--postgres-file") options.postgresFile = value;
        if (arg == "--secret-file") options.secretFile = value;
        if (arg == "--trusted-proxy") options.trustedProxy = value;
        if (arg == "--per-address-limit") {
            const auto [end, failure] = std::from_chars(value.data(), value.data() + value.size(), options.perAddressLimit);
            if (failure != std::errc() || end != value.data() + value.size() || options.perAddressLimit <= 0) {
                error = "--per-address-limit takes a positive number";
                return std::nullopt;
            }
        }
    }
    // A file named on the command line wins over the environment, so `postgres` stays empty when
    // `postgresFile` is set.
    if (const char* conninfo = std::getenv(kPostgresVariable); conninfo && *conninfo && options.postgresFile.empty()) {
        options.postgres = conninfo;
    }
    return options;
}

}  // namespace medal
