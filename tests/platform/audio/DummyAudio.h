#pragma once
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "AudioDriver.h"
#include "platform/audio/AudioDevice.h"

namespace medal::testing {

// The generated clips of this build.
inline std::string BuiltSounds() {
    const char* build = std::getenv("MEDAL_BUILD_DIR");
    return build ? std::string(build) + "/data/sounds" : AudioDevice::DefaultSoundsFolder();
}

inline int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

// Waits up to `seconds` of real time for `done`; the mixer runs on its own thread.
inline bool WaitFor(const std::function<bool()>& done, double seconds) {
    for (double waited = 0.0; waited < seconds; waited += 0.01) {
        if (done()) return true;
        SDL_Delay(10);
    }
    return done();
}

// A real mixer on SDL's dummy driver: it mixes in real time into nothing, so channels start,
// run and finish exactly as on a sound card.
class DummyAudio : public ::testing::Test {
protected:
    AudioDevice& Open(AudioSettings settings = {}) {
        device_.emplace(false, BuiltSounds(), settings);
        return *device_;
    }
    static int ChannelVolume(AudioVoice voice) { return Mix_Volume(voice.channel, -1); }

private:
    AudioDriver driver_{"dummy"};
    std::optional<AudioDevice> device_;
};

}  // namespace medal::testing
