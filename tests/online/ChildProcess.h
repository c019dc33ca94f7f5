#pragma once
#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace medal::test {

// A program started with an argument list (never through a shell), its standard output
// readable line by line. Killed and reaped when the handle ends if it is still running.
class ChildProcess {
public:
    explicit ChildProcess(const std::vector<std::string>& argv);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess();

    // The next line of output, or nothing when none came within `timeout` or the output ended.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    void Signal(int signal);
    // The exit code, or -1 when it did not exit by itself within `timeout` (it is killed then).
    int Wait(std::chrono::milliseconds timeout);

private:
    pid_t pid_ = -1;
    int output_ = -1;
    std::string buffered_;
};

// Runs a program to its end and returns its exit code (-1 when it could not run).
int RunProgram(const std::vector<std::string>& argv);

}  // namespace medal::test
