#pragma once
#include <array>
#include <string>

#include "core/SoundCode.h"
#include "platform/Singleton.h"

namespace medal {

class AudioSource;

// Plays the app's music on one channel (one track at a time) and its effects on another (any
// number at once), both at the volumes chosen in the options.
class SoundManager : public Singleton<SoundManager> {
public:
    SoundManager();

    AudioSource* bgmSource = nullptr;
    AudioSource* seSource = nullptr;
    std::array<std::string, BGM_COUNT> bgmClip;  // indexed by BGM_Code
    std::array<std::string, SE_COUNT> seClip;    // indexed by SE_Code

    // Replaces the music with `code` from its start, also when that track is already on.
    void BGM_Play(BGM_Code code);
    void BGM_Stop();
    void BGM_Pause();
    void BGM_UnPause();
    // Starts `code` after `wait` seconds of game time.
    void BGM_FallBehindPlay(BGM_Code code, float wait);
    // Plays a track on another source, which keeps its own volume.
    void BGM_PlayOtherSource(BGM_Code code, AudioSource& source);
    // Whether the music channel holds the track `code`.
    bool BGM_CodeCheck(BGM_Code code) const;
    // Plays an effect once; `volume` scales the effect channel's volume.
    void SE_Play(SE_Code code, float volume);
    void SE_Stop();

    void Update() override;

private:
    Routine<> BGMFall(BGM_Code code, float wait);
};

}  // namespace medal
