#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/audio/AudioSettings.h"
#include "platform/audio/AudioVoice.h"

struct Mix_Chunk;
struct _Mix_Music;

namespace medal {

// The sound output of the app: one streamed music channel and a pool of effect channels that
// overlap, each effect with its own volume. Clips are WAV files named relative to the sounds
// folder. Without a device (none found, or a headless run) it stays silent: every call is
// accepted and does nothing, and one line on stderr says why.
class AudioDevice {
public:
    // Headless runs never open a device.
    explicit AudioDevice(bool headless, std::string soundsFolder = DefaultSoundsFolder(),
                         AudioSettings settings = {});
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // The device components play through: the most recently created one still alive, or null.
    static AudioDevice* current() { return current_; }
    static std::string DefaultSoundsFolder();

    bool silent() const { return !open_; }
    const std::string& soundsFolder() const { return folder_; }
    const AudioSettings& settings() const { return settings_; }

    // Music: a new clip replaces the old one. Returns a serial that names this play; 0 when
    // silent or the clip cannot be read.
    std::uint64_t PlayMusic(const std::string& clip, bool loop, float volume);
    void StopMusic();
    void PauseMusic();
    void ResumeMusic();
    void SetMusicVolume(float volume);
    std::uint64_t musicSerial() const { return musicSerial_; }
    // True while the music has sound left, paused or not.
    bool musicPlaying() const;

    // Effects: volume 0..headroom, where 1 is the normal level.
    AudioVoice PlayEffect(const std::string& clip, float volume, bool loop = false);
    void SetVolume(AudioVoice voice, float volume);
    void Stop(AudioVoice voice);
    void Pause(AudioVoice voice);
    void Resume(AudioVoice voice);
    // True while the effect has sound left, paused or not.
    bool IsPlaying(AudioVoice voice) const;
    void StopAllEffects();
    // Reads an effect clip now rather than at its first play. False when it cannot be read.
    bool Preload(const std::string& clip);

private:
    bool Open();
    Mix_Chunk* Chunk(const std::string& clip);
    bool Owns(AudioVoice voice) const;
    int ChannelVolume(float volume) const;
    void ReportOnce(const std::string& clip, const char* what);

    static inline AudioDevice* current_ = nullptr;
    AudioDevice* previous_ = nullptr;
    std::string folder_;
    AudioSettings settings_;
    bool open_ = false;
    std::unordered_map<std::string, Mix_Chunk*> chunks_;
    std::unordered_set<std::string> reported_;
    std::vector<std::uint64_t> channelSerials_;
    std::uint64_t nextSerial_ = 1;
    _Mix_Music* music_ = nullptr;
    std::uint64_t musicSerial_ = 0;
};

}  // namespace medal
