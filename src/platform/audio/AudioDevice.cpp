/*
 * Plays music and effects through SDL_mixer. Construction opens the device; if that fails or the
 * run is headless, open_ stays false and the playback calls return early. Effect files are loaded
 * at first use and kept until destruction, while the music stream is freed and loaded anew at each
 * PlayMusic. Music and effects draw their serials from one counter, and a voice can act on a
 * channel only while the serial stored for that channel matches its own.
 */
#include "platform/audio/AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace medal {

namespace {

#if defined(__linux__)
void IgnoreAlsa(const char*, int, const char*, int, const char*, ...) {}
#endif

// Without a sound card libasound prints a screenful of its own diagnostics while SDL probes it.
// The device states the outcome in one line instead, so ALSA is asked to keep quiet. SDL opens
// the same library by the same name, so the setting reaches the instance it uses.
void QuietAlsa() {
#if defined(__linux__)
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&IgnoreAlsa);
#endif
}

}  // namespace

// previous_ copies current_ in the initialiser list, before the body overwrites it, so destroying
// the newest device makes the one before it current again.
AudioDevice::AudioDevice(bool headless, std::string soundsFolder, AudioSettings settings)
    : previous_(current_), folder_(std::move(soundsFolder)), settings_(settings) {
    current_ = this;
    if (headless) {
        std::fprintf(stderr, "audio: headless run, no sound\n");
        return;
    }
    open_ = Open();
}

AudioDevice::~AudioDevice() {
    if (open_) {
        // Playback stops before its data is freed, and the data is freed before the mixer closes.
        // Null entries in chunks_ stand for clips that failed to load, hence the check in the
        // loop.
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
        if (music_) Mix_FreeMusic(music_);
        for (auto& [name, chunk] : chunks_)
            if (chunk) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (current_ == this) current_ = previous_;
}

std::string AudioDevice::DefaultSoundsFolder() { return std::string(MEDAL_DATA_DIR) + "/sounds"; }

bool AudioDevice::Open() {
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "audio: no sound device (%s); the game runs silent\n", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudio(settings_.frequency, AUDIO_S16SYS, 2, settings_.chunkFrames) != 0) {
        std::fprintf(stderr, "audio: no sound device (%s); the game runs silent\n", Mix_GetError());
        // The destructor skips its cleanup when open_ is false, so the subsystem started above has
        // to be released here.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    // The mixer reports how many channels it really allocated, and the serial table is sized by
    // that. Its initial 0 matches no play, because nextSerial_ starts at 1.
    const int channels = Mix_AllocateChannels(settings_.effectChannels);
    channelSerials_.assign(static_cast<std::size_t>(std::max(channels, 0)), 0);
    return true;
}

void AudioDevice::ReportOnce(const std::string& clip, const char* what) {
    // The set is keyed by clip name alone, so a clip that fails both as music and as an effect
    // gets one line, for whichever failure came first.
    if (!reported_.insert(clip).second) return;
    std::fprintf(stderr, "audio: cannot %s %s/%s (%s); it stays silent\n", what, folder_.c_str(), clip.c_str(),
                 Mix_GetError());
}

// Maps 0..headroom onto the mixer's 0..128 and clamps what lies outside. With headroom 2, volume 1
// gives 64, 1.5 gives 96, and 3 is held at 128.
int AudioDevice::ChannelVolume(float volume) const {
    const float share = std::clamp(volume / settings_.effectHeadroom, 0.0f, 1.0f);
    return static_cast<int>(std::lround(share * MIX_MAX_VOLUME));
}

std::uint64_t AudioDevice::PlayMusic(const std::string& clip, bool loop, float volume) {
    if (!open_) return 0;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    // Cleared before loading, so that after a failed load or start no source still takes itself
    // for the owner of the music.
    musicSerial_ = 0;
    music_ = Mix_LoadMUS((folder_ + "/" + clip).c_str());
    if (!music_) {
        ReportOnce(clip, "play music");
        return 0;
    }
    SetMusicVolume(volume);
    if (Mix_PlayMusic(music_, loop ? -1 : 1) != 0) {
        ReportOnce(clip, "play music");
        return 0;
    }
    musicSerial_ = nextSerial_++;
    return musicSerial_;
}

void AudioDevice::StopMusic() {
    if (open_) Mix_HaltMusic();
}

void AudioDevice::PauseMusic() {
    if (open_) Mix_PauseMusic();
}

void AudioDevice::ResumeMusic() {
    if (open_) Mix_ResumeMusic();
}

void AudioDevice::SetMusicVolume(float volume) {
    if (!open_) return;
    Mix_VolumeMusic(static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

bool AudioDevice::musicPlaying() const { return open_ && Mix_PlayingMusic(); }

Mix_Chunk* AudioDevice::Chunk(const std::string& clip) {
    const auto found = chunks_.find(clip);
    if (found != chunks_.end()) return found->second;
    Mix_Chunk* chunk = Mix_LoadWAV((folder_ + "/" + clip).c_str());
    if (!chunk) ReportOnce(clip, "load");
    // A clip that failed is remembered as missing, so it is not read from disk at every play.
    chunks_.emplace(clip, chunk);
    return chunk;
}

bool AudioDevice::Preload(const std::string& clip) { return open_ && Chunk(clip) != nullptr; }

AudioVoice AudioDevice::PlayEffect(const std::string& clip, float volume, bool loop) {
    if (!open_) return {};
    Mix_Chunk* chunk = Chunk(clip);
    if (!chunk) return {};
    // Pick the channel first so that its volume is set before the first sample is mixed.
    int channel = Mix_GroupAvailable(-1);
    // With every channel busy, the effect that started longest ago gives up its channel to the new
    // one.
    if (channel < 0) channel = Mix_GroupOldest(-1);
    if (channel < 0 || channel >= static_cast<int>(channelSerials_.size())) return {};
    // The old sound is halted before the volume changes, so it is not heard at the new effect's
    // level.
    Mix_HaltChannel(channel);
    Mix_Volume(channel, ChannelVolume(volume));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) return {};
    const std::uint64_t serial = nextSerial_++;
    channelSerials_[static_cast<std::size_t>(channel)] = serial;
    return {channel, serial};
}

// The voice test rejects channel -1 before it can be used as an index. If a voice {3, 7} has ended
// and channel 3 now plays serial 9, the serials differ and the old handle does nothing.
bool AudioDevice::Owns(AudioVoice voice) const {
    return open_ && voice && voice.channel < static_cast<int>(channelSerials_.size()) &&
           channelSerials_[static_cast<std::size_t>(voice.channel)] == voice.serial;
}

void AudioDevice::SetVolume(AudioVoice voice, float volume) {
    if (Owns(voice)) Mix_Volume(voice.channel, ChannelVolume(volume));
}

void AudioDevice::Stop(AudioVoice voice) {
    if (Owns(voice)) Mix_HaltChannel(voice.channel);
}

void AudioDevice::Pause(AudioVoice voice) {
    if (Owns(voice)) Mix_Pause(voice.channel);
}

void AudioDevice::Resume(AudioVoice voice) {
    if (Owns(voice)) Mix_Resume(voice.channel);
}

// A finished effect keeps its serial until the channel is reused, so the mixer has to be asked as
// well.
bool AudioDevice::IsPlaying(AudioVoice voice) const {
    return Owns(voice) && Mix_Playing(voice.channel);
}

void AudioDevice::StopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

}  // namespace medal
