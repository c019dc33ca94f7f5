#pragma once
#include <optional>
#include <string>
#include <vector>

#include "server/ServiceOptions.h"

namespace medal {

// medal-ranking [--listen ADDR:PORT] [--data DIR] [--postgres-file FILE] [--secret-file FILE]
//               [--trusted-proxy ADDR] [--help]
class ServiceCommandLine {
public:
    static const char* const kUsage;
    // The environment variable that may hold the PostgreSQL connection string.
    static constexpr const char* kPostgresVariable = "MEDAL_RANKING_POSTGRES";

    // The options, or nothing with `error` set; `help` is set when --help was asked for.
    static std::optional<ServiceOptions> Parse(const std::vector<std::string>& args, bool& help,
                                               std::string& error);
    // $XDG_DATA_HOME/medal-ranking, else ~/.local/share/medal-ranking.
    static std::filesystem::path DefaultDataDir();
};

}  // namespace medal
