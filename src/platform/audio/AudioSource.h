#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioVoice.h"

namespace medal {

class AudioDevice;

// A sound emitter on a scene object. Play() sounds its own clip (one at a time, looping if
// asked); PlayOneShot() adds overlapping effects on top. Its volume scales both, at once and
// while they play. A music source streams on the device's single music channel; any other
// source plays on the effect channels. Everything plays through AudioDevice::current() and is
// silent without one.
class AudioSource : public Component {
public:
    std::string clip;     // file name in the sounds folder, e.g. "bgm_pusher.wav"
    bool loop = false;
    bool music = false;   // set before the first Play()

    float volume() const { return volume_; }
    void SetVolume(float volume);

    // Plays `clip` from its start, replacing what an earlier Play() started.
    void Play();
    // Stops Play()'s clip and every one-shot of this source.
    void Stop();
    void Pause();
    void UnPause();
    // Plays `oneShot` once, over whatever this source plays, at volume() x volumeScale.
    void PlayOneShot(const std::string& oneShot, float volumeScale = 1.0f);

    void OnDisable() override { Stop(); }
    ~AudioSource() override;

private:
    struct OneShot {
        AudioVoice voice;
        float scale;
    };
    bool OwnsMusic(const AudioDevice& device) const;
    void ForgetFinished(const AudioDevice& device);

    float volume_ = 1.0f;
    AudioVoice voice_;
    std::uint64_t musicSerial_ = 0;
    std::vector<OneShot> oneShots_;
};

}  // namespace medal
