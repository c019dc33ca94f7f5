/*
 * Checks an address, builds a two-entry argument list and hands it to the launcher set through
 * SetLauncher, or to posix_spawnp when none is set. A true result from the system path means that
 * the opener process started, not that a page was shown.
 */
#include "platform/WebOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace medal {

namespace {

constexpr std::string_view kOpener = "xdg-open";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (c != prefix[i]) return false;
    }
    return true;
}

bool SpawnDetached(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    // These pointers borrow from argv, which must be non-empty and outlive the spawn call; the
    // list ends with a null pointer.
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) != 0) return false;
    // The opener hands the address to the browser and ends; it is reaped off the frame loop so
    // that neither a slow opener holds a frame nor an ended one stays behind as a zombie.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

WebOpener::Launcher& CurrentLauncher() {
    static WebOpener::Launcher launcher;
    return launcher;
}

}  // namespace

bool WebOpener::IsOpenableAddress(std::string_view address) {
    std::string_view rest;
    if (StartsWithNoCase(address, "https://")) {
        rest = address.substr(8);
    } else if (StartsWithNoCase(address, "http://")) {
        rest = address.substr(7);
    } else {
        return false;
    }
    if (rest.empty()) return false;
    for (const char c : address) {
        const auto byte = static_cast<unsigned char>(c);
        // The unsigned byte matters: as a signed char, 0xC3 would be -61 and be refused as a
        // control character. Refusing 0 also keeps c_str() from cutting the address short.
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool WebOpener::Open(std::string_view address) {
    if (!IsOpenableAddress(address)) return false;
    const std::vector<std::string> argv{std::string(kOpener), std::string(address)};
    const Launcher& launcher = CurrentLauncher();
    return launcher ? launcher(argv) : SpawnDetached(argv);
}

void WebOpener::SetLauncher(Launcher launcher) { CurrentLauncher() = std::move(launcher); }

}  // namespace medal
