/*
 * Turns one source's play, pause, stop and volume calls into calls on the current AudioDevice. It
 * holds handles, not sounds: a music serial, a voice for its own clip and a list of one-shots.
 * Handles that have been superseded match nothing, so acting on them leaves other sources alone.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"

namespace medal {

AudioSource::~AudioSource() { Stop(); }

// Serial 0 means this source has no music started. Without that test it would match a device whose
// own serial is 0.
bool AudioSource::OwnsMusic(const AudioDevice& device) const {
    return musicSerial_ != 0 && device.musicSerial() == musicSerial_;
}

// Runs before one-shots are added or rescaled, so the list does not grow with effects that have
// ended.
void AudioSource::ForgetFinished(const AudioDevice& device) {
    std::erase_if(oneShots_, [&](const OneShot& s) { return !device.IsPlaying(s.voice); });
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice* device = AudioDevice::current();
    if (!device) return;
    if (OwnsMusic(*device)) device->SetMusicVolume(volume_);
    device->SetVolume(voice_, volume_);
    ForgetFinished(*device);
    // The scale is kept per one-shot so the product can be recomputed: volume 0.5 with scale 1.5
    // plays at 0.75.
    for (const OneShot& s : oneShots_) device->SetVolume(s.voice, volume_ * s.scale);
}

void AudioSource::Play() {
    AudioDevice* device = AudioDevice::current();
    if (!device) return;
    if (music) {
        musicSerial_ = device->PlayMusic(clip, loop, volume_);
        return;
    }
    device->Stop(voice_);
    voice_ = device->PlayEffect(clip, volume_, loop);
}

void AudioSource::Stop() {
    AudioDevice* device = AudioDevice::current();
    if (!device) return;
    if (OwnsMusic(*device)) device->StopMusic();
    device->Stop(voice_);
    for (const OneShot& s : oneShots_) device->Stop(s.voice);
    oneShots_.clear();
    voice_ = {};
}

void AudioSource::Pause() {
    AudioDevice* device = AudioDevice::current();
    if (!device) return;
    if (OwnsMusic(*device)) device->PauseMusic();
    device->Pause(voice_);
    for (const OneShot& s : oneShots_) device->Pause(s.voice);
}

void AudioSource::UnPause() {
    AudioDevice* device = AudioDevice::current();
    if (!device) return;
    if (OwnsMusic(*device)) device->ResumeMusic();
    device->Resume(voice_);
    for (const OneShot& s : oneShots_) device->Resume(s.voice);
}

void AudioSource::PlayOneShot(const std::string& oneShot, float volumeScale) {
    AudioDevice* device = AudioDevice::current();
    if (!device) return;
    ForgetFinished(*device);
    const AudioVoice voice = device->PlayEffect(oneShot, volume_ * volumeScale);
    if (voice) oneShots_.push_back({voice, volumeScale});
}

}  // namespace medal
