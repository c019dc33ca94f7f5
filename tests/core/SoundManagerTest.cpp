/*
 * Runs the sound manager inside a CoreFixture on a temporary folder and checks the state of its
 * music and effect channels. Each test steps one frame before it fetches the singleton, starts a
 * track, and then reads the channels or the current track code.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/SoundManager.h"
#include "platform/audio/AudioSource.h"

namespace medal {
namespace {

using testing::CoreFixture;
using testing::TempFolder;

TEST(Sound, TheChannelsFollowTheOptionVolumesEveryFrame) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SoundManager& sound = *SoundManager::I();
    sound.BGM_Play(BGM_Code::フィーバー1);
    app.save().optionData.bgmVolume = 0.25f;
    app.save().optionData.seVolume = 0.5f;
    // The volumes were written straight into the save record, so a further frame must run before
    // the channels show them.
    app.StepFrames(1);
    EXPECT_FLOAT_EQ(sound.bgmSource->volume(), 0.25f);
    EXPECT_FLOAT_EQ(sound.seSource->volume(), 0.5f);
}

TEST(Sound, CodeCheckNamesTheTrackOnTheMusicChannel) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SoundManager& sound = *SoundManager::I();
    sound.BGM_Play(BGM_Code::フィーバー1);
    EXPECT_TRUE(sound.BGM_CodeCheck(BGM_Code::フィーバー1));
    EXPECT_FALSE(sound.BGM_CodeCheck(BGM_Code::フィーバー2));
    EXPECT_EQ(sound.bgmSource->clip, "bgm_fever_1.wav");
}

TEST(Sound, AFallBehindTrackComesInAfterItsWait) {
    TempFolder folder;
    CoreFixture app(folder.path());
    app.StepFrames(1);
    SoundManager& sound = *SoundManager::I();
    sound.BGM_Play(BGM_Code::PMJPC1);
    sound.BGM_FallBehindPlay(BGM_Code::PMJPC2, 1.0f);
    // 0.9 s is still short of the 1.0 s wait; the next step brings the total to 1.1 s.
    app.StepSeconds(0.9f);
    EXPECT_TRUE(sound.BGM_CodeCheck(BGM_Code::PMJPC1));
    app.StepSeconds(0.2f);
    EXPECT_TRUE(sound.BGM_CodeCheck(BGM_Code::PMJPC2));
}

}  // namespace
}  // namespace medal
