/*
 * Supplies the token-signing key as text, creating its file the first time it is needed.
 * LoadOrCreate has Create put a random secret on disk if the file is absent, then reads the file
 * back through Load instead of returning what was generated, so a process that lost the race to
 * create it still gets the winner's key. Failures surface as std::runtime_error.
 */
#include "server/ServiceSecret.h"

#include <fcntl.h>
#include <openssl/rand.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace medal {

namespace {

constexpr const char* kFileName = "token-secret";

// Reads errno, so nothing that may change errno can come between the failed call and this one.
[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& file) {
    throw std::runtime_error(what + " " + file.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, const std::string& text, const std::filesystem::path& file) {
    std::size_t done = 0;
    while (done < text.size()) {
        // write may take fewer bytes than asked, so each pass goes on from done; a signal before
        // any byte is written (EINTR) just retries.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) Fail("cannot write", file);
        done += static_cast<std::size_t>(n);
    }
}

// Written to a private temporary file and linked into place, so a reader never sees half a
// secret, and two processes starting at once end up with the same one.
void Create(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("no random bytes for the token secret");
    // Each byte becomes two hex digits, 0xA7 giving "a7", so 32 bytes make 64 characters, above
    // kMinimumBytes.
    std::string text;
    for (unsigned char b : bytes) {
        static constexpr char kDigits[] = "0123456789abcdef";
        text += kDigits[b >> 4];
        text += kDigits[b & 0xF];
    }
    text += '\n';
    // The temporary file sits in dataDir because a hard link cannot cross file systems. mkstemp
    // overwrites the X's in place, so temp then holds the real name for link and unlink.
    std::string temp = (dataDir / (std::string(kFileName) + ".XXXXXX")).string();
    const int fd = ::mkstemp(temp.data());  // mode 0600
    if (fd < 0) Fail("cannot create", temp);
    try {
        WriteAll(fd, text, temp);
        // Synced before the link, so the final name does not appear ahead of its contents on disk.
        if (::fsync(fd) != 0) Fail("cannot sync", temp);
    } catch (...) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw;
    }
    ::close(fd);
    // EEXIST means another process linked its secret first; that file stands and this one is
    // dropped.
    const bool linked = ::link(temp.c_str(), file.c_str()) == 0 || errno == EEXIST;
    // Kept because unlink may change errno, which Fail reports.
    const int linkError = errno;
    ::unlink(temp.c_str());
    errno = linkError;
    if (!linked) Fail("cannot create", file);
    const int dir = ::open(dataDir.c_str(), O_RDONLY | O_DIRECTORY);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

std::string ServiceSecret::LoadOrCreate(const std::filesystem::path& dataDir) {
    const auto file = dataDir / kFileName;
    if (!std::filesystem::exists(file)) Create(dataDir, file);
    return Load(file);
}

std::string ServiceSecret::Load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read the token secret", file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string secret = text.str();
    while (!secret.empty() && (secret.back() == '\n' || secret.back() == '\r')) secret.pop_back();
    if (secret.size() < kMinimumBytes) {
        throw std::runtime_error("the token secret in " + file.string() + " is shorter than " +
                                 std::to_string(kMinimumBytes) + " bytes");
    }
    return secret;
}

}  // namespace medal
