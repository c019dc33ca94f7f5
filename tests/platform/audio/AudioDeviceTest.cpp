/*
 * Checks AudioDevice under a headless flag, an unknown driver name, the machine's own driver and
 * SDL's dummy driver. The silent tests build the device directly inside a block, so that it is
 * destroyed before the captured stderr is read and lines from its shutdown count too. The others
 * get it from the DummyAudio fixture's Open() and compare its handles and serials with what
 * SDL_mixer itself reports. Effects are followed by the AudioVoice that PlayEffect returns, music
 * by a serial number where 0 means nothing started.
 */
#include <gtest/gtest.h>

#include "DummyAudio.h"
#include "core/SoundCode.h"

namespace medal::testing {
namespace {

// The lengths matter: the short clip is for tests that wait for an effect to end, the long one for
// tests that need its channel still busy when they check it.
const std::string kShort(ClipFile(SE_Code::ボタン));          // 0.1 s
const std::string kLong(ClipFile(SE_Code::JPファンファーレ));  // 3 s
const std::string kTrack(ClipFile(BGM_Code::プッシャー));
const std::string kOtherTrack(ClipFile(BGM_Code::フィーバー1));

TEST(SilentAudio, HeadlessNeverOpensADeviceAndSaysSoOnce) {
    ::testing::internal::CaptureStderr();
    {
        AudioDevice device(true, BuiltSounds());
        EXPECT_TRUE(device.silent());
        // This looks at SDL's process-wide state, not at the device's own word, so audio left
        // initialised by an earlier test in the same process would fail it too.
        EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0u);
        EXPECT_FALSE(device.PlayEffect(kShort, 1.0f));
        EXPECT_EQ(device.PlayMusic(kTrack, true, 1.0f), 0u);
        EXPECT_FALSE(device.musicPlaying());
        device.StopAllEffects();
        device.PauseMusic();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LineCount(said), 1) << said;
}

TEST(SilentAudio, WithoutADeviceTheGameRunsSilentWithOneLine) {
    // Must come before the device, because SDL reads the driver name from the environment when its
    // audio starts.
    const AudioDriver missing("no-such-driver");
    ::testing::internal::CaptureStderr();
    {
        AudioDevice device(false, BuiltSounds());
        EXPECT_TRUE(device.silent());
        EXPECT_FALSE(device.PlayEffect(kShort, 1.0f));
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LineCount(said), 1) << said;
    EXPECT_NE(said.find("silent"), std::string::npos) << said;
}

TEST(SilentAudio, TheMachinesOwnDeviceOpensQuietlyOrFailsInOneLine) {
    ::testing::internal::CaptureStderr();
    // Kept outside the block because the device is gone when the lines are counted. Either outcome
    // passes, as long as the output matches it: one line if silent, none if opened.
    bool silent = false;
    {
        AudioDevice device(false, BuiltSounds());
        silent = device.silent();
    }
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LineCount(said), silent ? 1 : 0) << said;
}

TEST_F(DummyAudio, TwoEffectsInTheSameFrameBothSound) {
    AudioDevice& device = Open();
    ASSERT_FALSE(device.silent());
    const AudioVoice a = device.PlayEffect(kLong, 1.0f);
    const AudioVoice b = device.PlayEffect(kLong, 1.0f);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a.channel, b.channel);
    EXPECT_TRUE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
    device.Stop(a);
    EXPECT_FALSE(device.IsPlaying(a));
    EXPECT_TRUE(device.IsPlaying(b));
}

TEST_F(DummyAudio, PerPlayVolumeLeavesHeadroomForScalesAboveOne) {
    AudioDevice& device = Open();
    // Normal level is half the channel's range, so the reel stop's 1.5 is still louder.
    EXPECT_EQ(ChannelVolume(device.PlayEffect(kLong, 1.0f)), MIX_MAX_VOLUME / 2);
    // With MIX_MAX_VOLUME at 128, a scale of 1.0 gives 64, 1.5 gives 96 and 0.5 gives 32. A scale
    // of 5.0 would give 320 and is held at 128.
    EXPECT_EQ(ChannelVolume(device.PlayEffect(kLong, 1.5f)), MIX_MAX_VOLUME * 3 / 4);
    EXPECT_EQ(ChannelVolume(device.PlayEffect(kLong, 0.5f)), MIX_MAX_VOLUME / 4);
    EXPECT_EQ(ChannelVolume(device.PlayEffect(kLong, 5.0f)), MIX_MAX_VOLUME);
    const AudioVoice voice = device.PlayEffect(kLong, 1.0f);
    device.SetVolume(voice, 0.0f);
    EXPECT_EQ(ChannelVolume(voice), 0);
}

TEST_F(DummyAudio, AFinishedEffectsHandleCannotStopTheNextOneOnItsChannel) {
    AudioSettings one;
    // A single channel forces the second effect onto the channel the first one used.
    one.effectChannels = 1;
    AudioDevice& device = Open(one);
    const AudioVoice first = device.PlayEffect(kShort, 1.0f);
    ASSERT_TRUE(first);
    ASSERT_TRUE(WaitFor([&] { return !device.IsPlaying(first); }, 3.0));
    const AudioVoice second = device.PlayEffect(kLong, 1.0f);
    ASSERT_EQ(second.channel, first.channel);
    // Both handles now carry the same channel number, so the device must tell them apart by more
    // than that. Otherwise these two calls would stop or mute the second effect.
    device.Stop(first);
    device.SetVolume(first, 0.0f);
    EXPECT_TRUE(device.IsPlaying(second));
    EXPECT_EQ(ChannelVolume(second), MIX_MAX_VOLUME / 2);
}

TEST_F(DummyAudio, WhenEveryChannelIsBusyTheOldestEffectMakesWay) {
    AudioSettings two;
    two.effectChannels = 2;
    AudioDevice& device = Open(two);
    const AudioVoice oldest = device.PlayEffect(kLong, 1.0f);
    // Sets the two start times clearly apart, so that which effect is oldest does not hang on a
    // tie.
    SDL_Delay(30);
    const AudioVoice middle = device.PlayEffect(kLong, 1.0f);
    const AudioVoice newest = device.PlayEffect(kLong, 1.0f);
    ASSERT_TRUE(newest);
    EXPECT_FALSE(device.IsPlaying(oldest));
    EXPECT_TRUE(device.IsPlaying(middle));
    EXPECT_TRUE(device.IsPlaying(newest));
}

TEST_F(DummyAudio, ALoopingEffectOutlastsItsClip) {
    AudioDevice& device = Open();
    const AudioVoice looped = device.PlayEffect(kShort, 1.0f, true);
    // The single play is the yardstick: it starts after the looped one, so once it ends the looped
    // one has had time for its whole clip. The extra 200 ms is about two more lengths of it.
    const AudioVoice once = device.PlayEffect(kShort, 1.0f);
    ASSERT_TRUE(WaitFor([&] { return !device.IsPlaying(once); }, 3.0));
    SDL_Delay(200);
    EXPECT_TRUE(device.IsPlaying(looped));
}

TEST_F(DummyAudio, MusicPlaysPausesResumesAndIsReplaced) {
    AudioDevice& device = Open();
    const std::uint64_t first = device.PlayMusic(kTrack, true, 0.5f);
    ASSERT_NE(first, 0u);
    EXPECT_TRUE(device.musicPlaying());
    // Music uses the full range, without the halving that effects get: 0.5 of 128 is 64.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    device.PauseMusic();
    EXPECT_TRUE(Mix_PausedMusic());
    device.ResumeMusic();
    EXPECT_FALSE(Mix_PausedMusic());
    const std::uint64_t second = device.PlayMusic(kOtherTrack, true, 1.0f);
    EXPECT_NE(second, first);
    EXPECT_EQ(device.musicSerial(), second);
    EXPECT_TRUE(device.musicPlaying());
    device.StopMusic();
    EXPECT_FALSE(device.musicPlaying());
}

TEST_F(DummyAudio, AMissingClipIsReportedOnceAndStaysSilent) {
    AudioDevice& device = Open();
    ::testing::internal::CaptureStderr();
    // Capture starts after Open(), so only these calls are counted. The three requests for the
    // clip share one line and the missing track adds the second.
    EXPECT_FALSE(device.PlayEffect("no_such_clip.wav", 1.0f));
    EXPECT_FALSE(device.PlayEffect("no_such_clip.wav", 1.0f));
    EXPECT_FALSE(device.Preload("no_such_clip.wav"));
    EXPECT_EQ(device.PlayMusic("no_such_track.wav", true, 1.0f), 0u);
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(LineCount(said), 2) << said;
    EXPECT_TRUE(device.Preload(kShort));
}

TEST_F(DummyAudio, EveryGeneratedClipLoads) {
    AudioDevice& device = Open();
    for (std::string_view clip : SE_CLIP_FILES) EXPECT_TRUE(device.Preload(std::string(clip))) << clip;
    // Tracks are checked by starting them, each taking over from the one before; a nonzero serial
    // means the track could be played.
    for (std::string_view track : BGM_CLIP_FILES) EXPECT_NE(device.PlayMusic(std::string(track), false, 1.0f), 0u) << track;
}

}  // namespace
}  // namespace medal::testing
