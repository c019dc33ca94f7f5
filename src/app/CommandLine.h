#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace medal {

struct CommandLine {
    bool headless = false;
    std::string saveDir;           // empty: the user's data folder
    std::optional<std::uint64_t> seed;
    std::string scene;             // empty: the normal start
    std::optional<double> seconds; // game seconds to run before saving and exiting
    bool autoplay = false;
    std::string screenshot;        // PNG path written from the last frame
};

enum class ParseOutcome { Run, Help, Error };

ParseOutcome ParseCommandLine(int argc, const char* const* argv, CommandLine& out, std::string& error);
const char* UsageText();

}  // namespace medal
