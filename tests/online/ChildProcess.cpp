/*
 * Starts programs with posix_spawn, either with standard output caught in a pipe or simply run to
 * the end. The constructor keeps the read end and the process id; ReadLine collects bytes in a
 * buffer until a whole line is there, and Wait reaps the process. Once it is reaped, the id
 * becomes -1, which turns later Signal and Wait calls into no-ops.
 */
#include "online/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

extern char** environ;

namespace medal::test {

namespace {

// Returns the null-terminated pointer array that posix_spawn expects. The pointers lead into the
// strings of `argv`, so `argv` must stay alive and unchanged while the result is in use.
std::vector<char*> Arguments(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv) {
    int pipeEnds[2];
    // Close-on-exec keeps both pipe ends out of the child. The copy that dup2 makes on its
    // standard output does not carry the flag and stays open.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    auto args = Arguments(argv);
    const int rc = posix_spawn(&pid_, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must give up its write end, or ReadLine would never see the end of the output
    // after the child exits.
    close(pipeEnds[1]);
    output_ = pipeEnds[0];
    if (rc != 0) {
        // The destructor does not run when a constructor throws, so the read end is closed by
        // hand.
        close(output_);
        throw std::runtime_error("cannot start " + argv[0]);
    }
}

ChildProcess::~ChildProcess() {
    // A zero timeout checks once whether the child has exited and otherwise kills it, so no zombie
    // stays behind.
    if (pid_ > 0) Wait(std::chrono::milliseconds(0));
    if (output_ >= 0) close(output_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    // Fixed once for the whole call, so output that trickles in without a newline cannot extend
    // the wait.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (const auto newline = buffered_.find('\n'); newline != std::string::npos) {
            std::string line = buffered_.substr(0, newline);
            buffered_.erase(0, newline + 1);
            return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        pollfd ready{output_, POLLIN, 0};
        // Leaving when no time is left also keeps a negative value from poll, which would take it
        // as no time limit. A line already buffered is returned above even with a timeout of zero.
        if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char chunk[512];
        const ssize_t n = read(output_, chunk, sizeof chunk);
        if (n <= 0) return std::nullopt;
        buffered_.append(chunk, static_cast<std::size_t>(n));
    }
}

void ChildProcess::Signal(int signal) {
    if (pid_ > 0) kill(pid_, signal);
}

int ChildProcess::Wait(std::chrono::milliseconds timeout) {
    if (pid_ <= 0) return -1;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) break;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            pid_ = -1;
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pid_ = -1;
    // A child ended by a signal has no exit code and also gives -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int RunProgram(const std::vector<std::string>& argv) {
    pid_t pid = -1;
    auto args = Arguments(argv);
    if (posix_spawn(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace medal::test
