/*
 * Drives AudioSource components in a running scene and reads the outcome from SDL_mixer's global
 * state: busy channels, channel volume and music volume. The fixture opens a dummy-driver device,
 * then builds the engine, and AddSource steps one frame before a test uses the new source. Tests
 * set the source's public fields first and then call Play, or go straight to PlayOneShot.
 */
#include <gtest/gtest.h>

#include "DummyAudio.h"
#include "platform/EngineFixture.h"
#include "core/SoundCode.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"

namespace medal::testing {
namespace {

const std::string kEffect(ClipFile(SE_Code::JPファンファーレ));
const std::string kTrack(ClipFile(BGM_Code::フィーバー1));

class AudioSourceTest : public DummyAudio {
protected:
    AudioSource& AddSource(const char* name) {
        AudioSource& source = scene().CreateObject(name).AddComponent<AudioSource>();
        engine_.StepFrames(1);   // the object is born at the next frame
        return source;
    }
    Scene& scene() { return engine_.scene(); }
    AudioDevice& device() { return device_; }

private:
    // Members are built in this order and destroyed in reverse, so the device is open before the
    // engine exists and outlives it. The base class, with its driver choice, is complete before
    // Open() runs here.
    AudioDevice& device_ = Open();
    EngineFixture engine_;
};

// The channel volume a one-shot was mixed at, from the oldest busy channel.
int BusyChannelVolume() {
    // With nothing playing this is -1, which Mix_Volume would take as all channels; returning -1
    // instead matches no real volume.
    const int channel = Mix_GroupOldest(-1);
    return channel < 0 ? -1 : Mix_Volume(channel, -1);
}

TEST_F(AudioSourceTest, OneShotVolumeIsTheSourceVolumeTimesItsScaleEvenWhilePlaying) {
    AudioSource& effects = AddSource("Effects");
    effects.SetVolume(0.5f);
    effects.PlayOneShot(kEffect, 0.5f);
    // A quarter of the normal level, which is half the channel's range.
    EXPECT_EQ(BusyChannelVolume(), MIX_MAX_VOLUME / 8);
    // The one-shot's own scale has to be remembered while it plays: 1.0 * 0.5 of the normal 64 is
    // 32. Before, 0.5 * 0.5 gave 16.
    effects.SetVolume(1.0f);
    EXPECT_EQ(BusyChannelVolume(), MIX_MAX_VOLUME / 4);
}

TEST_F(AudioSourceTest, OneShotsOverlapAndStopTogether) {
    AudioSource& effects = AddSource("Effects");
    effects.PlayOneShot(kEffect);
    effects.PlayOneShot(kEffect);
    EXPECT_EQ(Mix_Playing(-1), 2);
    effects.Stop();
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(AudioSourceTest, AMusicSourceStreamsItsClipAndFollowsItsVolume) {
    AudioSource& music = AddSource("Music");
    music.music = true;
    music.loop = true;
    music.clip = kTrack;
    music.Play();
    EXPECT_TRUE(device().musicPlaying());
    EXPECT_EQ(Mix_Playing(-1), 0) << "music must not take an effect channel";
    music.SetVolume(0.25f);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 4);
    music.Pause();
    EXPECT_TRUE(Mix_PausedMusic());
    music.UnPause();
    EXPECT_FALSE(Mix_PausedMusic());
    music.Stop();
    EXPECT_FALSE(device().musicPlaying());
}

TEST_F(AudioSourceTest, StoppingASourceThatLostTheMusicLeavesTheNewTrackPlaying) {
    AudioSource& first = AddSource("First");
    AudioSource& second = AddSource("Second");
    // Both sources use the same track, so the file name cannot tell which of them owns the music.
    for (AudioSource* s : {&first, &second}) {
        s->music = true;
        s->clip = kTrack;
    }
    first.Play();
    second.Play();
    // The mixer has one music stream, and the second Play took it over. Stop and SetVolume on the
    // first source must therefore leave it alone, and the volume stays at the second source's full
    // level.
    first.Stop();
    first.SetVolume(0.0f);
    EXPECT_TRUE(device().musicPlaying());
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);
}

TEST_F(AudioSourceTest, AnEffectSourcePlaysOneClipAtATime) {
    AudioSource& source = AddSource("Jingle");
    source.clip = kEffect;
    source.Play();
    // Unlike PlayOneShot, a repeated Play must not take a second channel.
    source.Play();
    EXPECT_EQ(Mix_Playing(-1), 1);
}

TEST_F(AudioSourceTest, DeactivatingTheObjectSilencesIt) {
    AudioSource& source = AddSource("Siren");
    source.clip = kEffect;
    source.loop = true;
    source.Play();
    source.PlayOneShot(kEffect);
    ASSERT_EQ(Mix_Playing(-1), 2);
    source.gameObject().SetActive(false);
    // No frame is stepped in between, so the silence must come from SetActive itself. The looping
    // clip would not have ended by itself.
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace medal::testing
