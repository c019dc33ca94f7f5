/*
 * Drives two audio sources from sound codes. The constructor copies the clip names into members,
 * Update passes the option volumes to both sources, and each music start goes through
 * BGM_PlayOtherSource, which stops the source, swaps the clip and plays.
 */
#include "core/SoundManager.h"

#include "core/SaveLoad.h"
#include "platform/audio/AudioSource.h"

namespace medal {

namespace {
constexpr std::size_t Index(BGM_Code code) { return static_cast<std::size_t>(code); }
constexpr std::size_t Index(SE_Code code) { return static_cast<std::size_t>(code); }
}  // namespace

SoundManager::SoundManager() {
    for (std::size_t i = 0; i < BGM_COUNT; ++i) bgmClip[i] = BGM_CLIP_FILES[i];
    for (std::size_t i = 0; i < SE_COUNT; ++i) seClip[i] = SE_CLIP_FILES[i];
}

// Sets both volumes anew on each update, so a changed option takes effect without further calls.
void SoundManager::Update() {
    const OptionData& options = SaveLoad::I()->optionData;
    bgmSource->SetVolume(options.bgmVolume);
    seSource->SetVolume(options.seVolume);
}

void SoundManager::BGM_Play(BGM_Code code) { BGM_PlayOtherSource(code, *bgmSource); }

void SoundManager::BGM_Stop() { bgmSource->Stop(); }
void SoundManager::BGM_Pause() { bgmSource->Pause(); }
void SoundManager::BGM_UnPause() { bgmSource->UnPause(); }

void SoundManager::BGM_FallBehindPlay(BGM_Code code, float wait) { StartRoutine(BGMFall(code, wait)); }

// A track started during the wait is replaced when the wait ends.
Routine<> SoundManager::BGMFall(BGM_Code code, float wait) {
    co_await Wait(wait);
    BGM_Play(code);
}

void SoundManager::BGM_PlayOtherSource(BGM_Code code, AudioSource& source) {
    source.Stop();
    source.clip = bgmClip[Index(code)];
    source.Play();
}

// Compares clip names, so it says nothing about whether the track is playing.
bool SoundManager::BGM_CodeCheck(BGM_Code code) const { return bgmSource->clip == bgmClip[Index(code)]; }

void SoundManager::SE_Play(SE_Code code, float volume) { seSource->PlayOneShot(seClip[Index(code)], volume); }

void SoundManager::SE_Stop() { seSource->Stop(); }

}  // namespace medal
