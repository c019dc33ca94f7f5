/*
 * Turns a sound code into a decoded clip by way of its file name, reading each file on first
 * request and keeping it until the process ends.
 */
#include "SoundLibrary.h"

#include <cstdlib>
#include <map>
#include <stdexcept>

namespace medal::testing {

namespace {

const Clip& Load(std::string_view file) {
    // Map nodes never move, so references handed out earlier survive later insertions. A failed
    // load throws before anything is stored.
    static std::map<std::string, Clip, std::less<>> cache;
    if (const auto found = cache.find(file); found != cache.end()) return found->second;
    Clip clip;
    std::string error;
    const std::string path = SoundsFolder() + "/" + std::string(file);
    if (!LoadClip(path, clip, error)) throw std::runtime_error(path + ": " + error);
    return cache.emplace(std::string(file), std::move(clip)).first->second;
}

}  // namespace

// The environment variable, when set, wins over the compiled-in data directory.
std::string SoundsFolder() {
    const char* build = std::getenv("MEDAL_BUILD_DIR");
    return build ? std::string(build) + "/data/sounds" : std::string(MEDAL_DATA_DIR) + "/sounds";
}

const Clip& GeneratedClip(BGM_Code code) { return Load(ClipFile(code)); }
const Clip& GeneratedClip(SE_Code code) { return Load(ClipFile(code)); }

}  // namespace medal::testing
