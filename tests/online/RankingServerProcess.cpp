/*
 * Runs the real service binary as a child process and talks to it through signals and its printed
 * lines. The constructor builds the arguments, starts the process and waits for the start line,
 * from which it takes the address. StopCleanly and Kill are the two ways to end it, with and
 * without a goodbye.
 */
#include "online/RankingServerProcess.h"

#include <fstream>

#include <cstdlib>
#include <stdexcept>

namespace medal::test {

namespace {
constexpr std::chrono::seconds kStartTimeout{10};
constexpr std::string_view kListening = "medal-ranking listening on ";
}  // namespace

std::string RankingServerProcess::BinaryPath() {
    const char* build = std::getenv("MEDAL_BUILD_DIR");
    if (!build) throw std::runtime_error("MEDAL_BUILD_DIR is not set: run the tests through ctest");
    return std::string(build) + "/server/medal-ranking";
}

RankingServerProcess::RankingServerProcess(const std::filesystem::path& dataDir,
                                           const std::string& postgres,
                                           const std::filesystem::path& secretFile,
                                           const std::vector<std::string>& extraArguments) {
    // Port 0 lets the system choose a free port, so the real address is known only from the start
    // line.
    std::vector<std::string> argv = {BinaryPath(), "--listen", "127.0.0.1:0", "--data", dataDir.string()};
    if (!postgres.empty()) {
        // As an operator gives it: in a file, so the password never shows in the process list.
        std::filesystem::create_directories(dataDir);
        const auto conninfo = dataDir / "postgres-conninfo";
        std::ofstream(conninfo) << postgres << "\n";
        argv.push_back("--postgres-file");
        argv.push_back(conninfo.string());
    }
    if (!secretFile.empty()) {
        argv.push_back("--secret-file");
        argv.push_back(secretFile.string());
    }
    argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
    process_ = std::make_unique<ChildProcess>(argv);
    // No line in time becomes "", which fails the check below and ends in the exception.
    startLine_ = process_->ReadLine(kStartTimeout).value_or("");
    if (!startLine_.starts_with(kListening)) {
        throw std::runtime_error("medal-ranking did not start: \"" + startLine_ + "\"");
    }
    const auto address = startLine_.substr(kListening.size());
    // The address ends at the first comma. Without one, find gives npos and the rest of the line
    // is taken.
    url_ = address.substr(0, address.find(','));
}

bool RankingServerProcess::StopCleanly(int signal) {
    process_->Signal(signal);
    const auto line = process_->ReadLine(kStartTimeout);
    // The next unread line has to be the stop message, and the exit code 0. A time-out leaves
    // `line` empty, which compares unequal.
    return line == "medal-ranking stopped" && process_->Wait(kStartTimeout) == 0;
}

void RankingServerProcess::Kill() {
    // SIGKILL cannot be handled, so no stop line is expected; the wait lets the process end before
    // the caller goes on.
    process_->Signal(SIGKILL);
    process_->Wait(kStartTimeout);
}

}  // namespace medal::test
