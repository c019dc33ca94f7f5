#include "platform/save/SaveStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>

namespace medal {

namespace {

constexpr std::string_view kAppFolder = "medal-arcade";

StoreResult Failure(std::string_view operation, std::string_view name, std::string_view step,
                    int error) {
    return StoreResult::Failed(std::string(operation) + " " + std::string(name) + ": " +
                               std::string(step) +
                               " failed: " + std::generic_category().message(error));
}

bool WriteAll(int fd, std::string_view text) {
    const char* next = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, left);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (written == 0) errno = EIO;
            return false;
        }
        next += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Writes and flushes the whole text; returns 0, or the error of the first step that failed and
// names that step.
int WriteTemporary(const std::filesystem::path& temp, std::string_view text, const char*& step) {
    const int fd =
        ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);  // private: the settings hold the ranking sign-in
    if (fd < 0) {
        step = "creating the temporary file";
        return errno;
    }
    int error = 0;
    if (!WriteAll(fd, text)) {
        step = "write";
        error = errno;
    } else if (::fsync(fd) != 0) {
        step = "fsync";
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        step = "close";
        error = errno;
    }
    return error;
}

// A rename or unlink is only durable once the folder holding the entry is synced too; without
// it a crash can leave the folder pointing at nothing or at a zero-length file.
int SyncDirectory(const std::filesystem::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int result = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return result;
}

std::filesystem::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr)
        return user->pw_dir;
    return {};
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path SaveStore::DefaultFolder() {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/')
        return std::filesystem::path(xdg) / kAppFolder;
    const std::filesystem::path home = HomeFolder();
    if (home.empty()) return {};
    return home / ".local" / "share" / kAppFolder;
}

bool SaveStore::IsValidName(std::string_view name) {
    return !name.empty() && name.front() != '.' &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

StoreResult SaveStore::CheckName(std::string_view name) const {
    if (!IsValidName(name))
        return StoreResult::Failed("\"" + std::string(name) + "\" is not a valid save file name");
    if (folder_.empty())
        return StoreResult::Failed(
            "no save folder: neither XDG_DATA_HOME nor a home folder is set");
    return StoreResult::Ok();
}

bool SaveStore::Exists(std::string_view name) const {
    if (!CheckName(name)) return false;
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(folder_ / name, error));
}

StoreResult SaveStore::Load(std::string_view name, std::string& text) const {
    if (StoreResult check = CheckName(name); !check) return check;
    const int fd = ::open((folder_ / name).c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return Failure("loading", name, "open", errno);
    struct stat info {};
    int statError = 0;
    if (::fstat(fd, &info) != 0)
        statError = errno;
    else if (!S_ISREG(info.st_mode))
        statError = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
    if (statError != 0) {
        ::close(fd);
        return Failure("loading", name, "opening a regular file", statError);
    }
    std::string loaded;
    loaded.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[1 << 16];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            const int error = errno;
            ::close(fd);
            return Failure("loading", name, "read", error);
        }
        if (got == 0) break;
        loaded.append(buffer, static_cast<std::size_t>(got));
    }
    ::close(fd);
    text = std::move(loaded);
    return StoreResult::Ok();
}

StoreResult SaveStore::MakeFolder() const {
    std::error_code error;
    if (std::filesystem::create_directories(folder_, error)) {
        if (const int sync = SyncDirectory(folder_.parent_path()); sync != 0)
            return Failure("creating", folder_.native(), "syncing its parent", sync);
    }
    if (error) return Failure("creating", folder_.native(), "mkdir", error.value());
    return StoreResult::Ok();
}

StoreResult SaveStore::SyncFolder(std::string_view operation, std::string_view name) const {
    if (const int sync = SyncDirectory(folder_); sync != 0)
        return Failure(operation, name, "syncing the folder (the change may not survive a crash)",
                       sync);
    return StoreResult::Ok();
}

// The text goes to a temporary file in the same folder, is flushed to the disk, and only then
// renamed over the old file: rename within one file system is atomic, so readers and crashes see
// the old file or the new one. One fixed temporary name per file means a write killed half-way
// leaves at most one stray temporary, which the next save of that file truncates and reuses.
StoreResult SaveStore::Save(std::string_view name, std::string_view text) {
    if (StoreResult check = CheckName(name); !check) return check;
    if (StoreResult folder = MakeFolder(); !folder) return folder;
    const std::filesystem::path target = folder_ / name;
    const std::filesystem::path temp = folder_ / ("." + std::string(name) + ".tmp");

    const char* step = "";
    int error = WriteTemporary(temp, text, step);
    if (error == 0 && ::rename(temp.c_str(), target.c_str()) != 0) {
        step = "rename";
        error = errno;
    }
    if (error != 0) {
        ::unlink(temp.c_str());
        return Failure("saving", name, step, error);
    }
    return SyncFolder("saving", name);
}

StoreResult SaveStore::Delete(std::string_view name) {
    if (StoreResult check = CheckName(name); !check) return check;
    if (::unlink((folder_ / name).c_str()) != 0) {
        if (errno == ENOENT) return StoreResult::Ok();
        return Failure("deleting", name, "unlink", errno);
    }
    return SyncFolder("deleting", name);
}

}  // namespace medal
