#pragma once
#include <filesystem>
#include <csignal>
#include <memory>
#include <string>
#include <vector>

#include "online/ChildProcess.h"

namespace medal::test {

// The real medal-ranking binary of this build, serving on a free loopback port.
class RankingServerProcess {
public:
    // `postgres` "" stores in SQLite under `dataDir`; otherwise in that database. `secretFile`
    // "" lets the service make its own secret in `dataDir`. `extraArguments` follow on its
    // command line.
    RankingServerProcess(const std::filesystem::path& dataDir, const std::string& postgres = {},
                         const std::filesystem::path& secretFile = {},
                         const std::vector<std::string>& extraArguments = {});

    const std::string& url() const { return url_; }
    const std::string& startLine() const { return startLine_; }
    // True when the service said it stopped and exited with 0.
    bool StopCleanly(int signal = SIGTERM);
    // Ends the service with SIGKILL, as a crash would, and waits for it to be gone.
    void Kill();

    static std::string BinaryPath();

private:
    std::unique_ptr<ChildProcess> process_;
    std::string startLine_;
    std::string url_;
};

}  // namespace medal::test
