/*
 * Checks the house advert through the app's rewarded-video interface by recording what a listening
 * offer is told. The fixture boots the app on an empty folder, waits for the records to load,
 * initialises the video if needed and adds one offer. The tests then call Show, step frames or
 * seconds, and compare the recorded results with the advert's screen, countdown and list of modes.
 * Tests about boot and shutdown build their own app, because they need to see the video before it
 * is initialised or after the app has gone.
 */
#include "ads/HouseAdvert.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/AdManager.h"
#include "core/CoreFixture.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal::testing {
namespace {

// An offer as the games write one: it hears every callback and keeps what it heard.
class Offer : public RewardedVideoListener {
public:
    void OnVideoFinish(std::string_view placementId, ShowResult result) override {
        // Results stay in order of arrival, so comparing the whole vector checks their number and
        // their order at once.
        finishes.push_back(result);
        // The id is copied into a string, because a string_view does not own its characters and
        // the callback may be their last use.
        placements.emplace_back(placementId);
    }
    void OnVideoStart(std::string_view) override { ++starts; }
    std::vector<ShowResult> finishes;
    std::vector<std::string> placements;
    int starts = 0;
};

// Members are built in declaration order: the folder exists before the app boots on it and
// outlives the app at the end.
class HouseAdvertShow : public ::testing::Test {
protected:
    HouseAdvertShow() : app(folder.path()) {}
    void SetUp() override {
        // A failed assertion here skips the test body, but TearDown still runs.
        ASSERT_TRUE(app.StepUntil([] { return SaveLoad::I()->allLoadFlag; }));
        video = RewardedVideo::Current();
        ASSERT_NE(video, nullptr);
        if (!video->IsInitialized()) video->Initialize(RewardedVideo::GAME_ID);
        video->AddListener(offer);
    }
    void TearDown() override {
        // The video holds on to its listeners and the offer is destroyed before the app, so it has
        // to leave first; a show still running when the app ends would otherwise call a dead
        // object. The null check covers a SetUp that stopped early.
        if (RewardedVideo* current = RewardedVideo::Current()) current->RemoveListener(offer);
        // The time scale is static, so a paused test would otherwise pause the next one.
        Time::SetTimeScale(1.0f);
    }
    // Gives the tests the fields the interface does not offer, such as screen and showcases; it
    // needs the current video to be a HouseAdvert.
    HouseAdvert& advert() { return *dynamic_cast<HouseAdvert*>(video); }

    TempFolder folder;
    CoreFixture app;
    RewardedVideo* video = nullptr;
    Offer offer;
};

TEST_F(HouseAdvertShow, WatchedToTheEndItFinishesOnceAfterItsCountdownOnRealTime) {
    ASSERT_TRUE(video->IsReady());
    Time::SetTimeScale(0.0f);  // the offers pause their game; the advert runs on
    video->Show(RewardedVideo::PLACEMENT_ID);
    EXPECT_EQ(offer.starts, 1);
    EXPECT_TRUE(advert().screen->activeSelf());
    EXPECT_FALSE(video->IsReady());
    app.StepSeconds(HouseAdvert::SHOW_SECONDS - 0.5f);
    EXPECT_TRUE(offer.finishes.empty());
    // Half a second is left, which the text may show rounded up or down, so both digits are
    // accepted.
    EXPECT_TRUE(advert().countdownText->str() == "1" || advert().countdownText->str() == "0");
    // Carries the show from half a second before its end to half a second past it.
    app.StepSeconds(1.0f);
    ASSERT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Finished});
    EXPECT_EQ(offer.placements.front(), RewardedVideo::PLACEMENT_ID);
    EXPECT_FALSE(advert().screen->activeSelf());
    // Two more seconds would reveal a second finish, and the video must be ready for another show
    // by then.
    app.StepSeconds(2.0f);
    EXPECT_EQ(offer.finishes.size(), 1u);
    EXPECT_TRUE(video->IsReady());
}

TEST_F(HouseAdvertShow, SkippedItFinishesSkippedAndTheGamesMusicCarriesOn) {
    SoundManager::I()->BGM_Play(BGM_Code::プッシャー);
    video->Show(RewardedVideo::PLACEMENT_ID);
    const HouseAdvert::Showcase& shown = advert().showcases[static_cast<std::size_t>(advert().showcaseIndex())];
    // The advert plays the track of the mode it shows, on its own audio source, which leaves the
    // game's music in place for the check after the skip.
    EXPECT_EQ(advert().musicSource->clip, SoundManager::I()->bgmClip[static_cast<std::size_t>(shown.bgm)]);
    app.StepSeconds(1.0f);
    ASSERT_TRUE(app.Press("AdvertScreen/SkipButton").clicked);
    EXPECT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Skipped});
    EXPECT_TRUE(SoundManager::I()->BGM_CodeCheck(BGM_Code::プッシャー));
    EXPECT_FALSE(advert().screen->activeSelf());
}

TEST_F(HouseAdvertShow, ShowsOnlyModesTheAppHasInTurn) {
    // Valid only after a Show, which picks the index; the name is copied into a string for the
    // lists compared below.
    const auto shownScene = [this] {
        return std::string(advert().showcases[static_cast<std::size_t>(advert().showcaseIndex())].scene);
    };
    // The modes whose scenes the app has now, in showcase order; the games' own scenes join
    // the app one by one, so the test reads them from the app rather than naming them.
    const auto modesWithScenes = [this] {
        std::vector<std::string> modes;
        for (const auto& showcase : advert().showcases) {
            // Info gives null for a scene the app does not have.
            if (app.engine().scenes().Info(showcase.scene)) modes.emplace_back(showcase.scene);
        }
        return modes;
    };
    const auto showRound = [&] {
        std::vector<std::string> shown;
        for (std::size_t i = 0; i < modesWithScenes().size(); ++i) {
            video->Show(RewardedVideo::PLACEMENT_ID);
            shown.push_back(shownScene());
            // Ends the show at once, without stepping a frame. If it were left running, the next
            // Show would be refused as a second one.
            advert().SkipButtonPush();
        }
        return shown;
    };
    const std::vector<std::string> before = modesWithScenes();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.front(), "Pusher");
    std::vector<std::string> round = showRound();
    // Both lists are sorted, so the check does not depend on which mode a round starts with, only
    // on each one appearing once.
    std::sort(round.begin(), round.end());
    std::vector<std::string> expected = before;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(round, expected) << "one round shows every mode that has its scene, each once";

    // Registers the scene only if the app lacks it, so the test holds either way. The builder is
    // empty because only the scene's presence matters here.
    if (!app.engine().scenes().Info("Strike")) app.engine().scenes().Register({3, "Strike", [](Scene&) {}, 0.02f});
    round = showRound();
    EXPECT_NE(std::find(round.begin(), round.end(), "Strike"), round.end()) << "a mode whose scene arrives joins the turns";
    // Each skipped show reports exactly one finish. With one mode before and two after, the total
    // would be three.
    EXPECT_EQ(offer.finishes.size(), before.size() + modesWithScenes().size());
}

TEST_F(HouseAdvertShow, WithNoModeToShowItIsNotReady) {
    // Every mode whose scene the app has (the pusher's, and the games' as they arrive).
    std::erase_if(advert().showcases, [this](const HouseAdvert::Showcase& showcase) {
        return app.engine().scenes().Info(showcase.scene) != nullptr;
    });
    // The modes left in the list have no scene in the app, so there is nothing the advert could
    // show.
    EXPECT_FALSE(video->IsReady());
    video->Show(RewardedVideo::PLACEMENT_ID);
    app.StepFrames(1);
    EXPECT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Failed});
}

TEST_F(HouseAdvertShow, WithNoVideoItIsNotReadyAndAShowFailsOnTheNextFrame) {
    advert().available = false;
    EXPECT_FALSE(video->IsReady());
    video->Show(RewardedVideo::PLACEMENT_ID);
    EXPECT_TRUE(offer.finishes.empty());  // never inside the caller's own call
    EXPECT_FALSE(advert().screen->activeSelf());
    app.StepFrames(1);
    EXPECT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Failed});
    // Steps past a whole show's length to prove that the refused one started no countdown that
    // ends later.
    app.StepSeconds(HouseAdvert::SHOW_SECONDS + 1.0f);
    EXPECT_EQ(offer.finishes.size(), 1u);
}

TEST_F(HouseAdvertShow, ASecondShowDuringAShowFailsAndTheFirstStillEndsOnce) {
    video->Show(RewardedVideo::PLACEMENT_ID);
    video->Show(RewardedVideo::PLACEMENT_ID);
    app.StepFrames(1);
    // This failure belongs to the second call; the first show is still running, as the next line
    // checks.
    EXPECT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Failed});
    EXPECT_TRUE(video->IsShowing());
    app.StepSeconds(HouseAdvert::SHOW_SECONDS + 0.5f);
    EXPECT_EQ(offer.finishes, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Finished}));
}

TEST_F(HouseAdvertShow, ACountdownHeldByALostFocusEndsFailedAtTheTimeOut) {
    video->Show(RewardedVideo::PLACEMENT_ID);
    app.StepSeconds(2.0f);
    app.engine().SendApplicationFocus(false);
    // The rest of the countdown after two seconds of showing; it must stand still while the app
    // has no focus.
    const float left = advert().secondsLeft();
    // The time-out runs from the start of the show, not from the loss of focus: 2 s and then
    // TIME_OUT_SECONDS - 5 leave it 3 s short, and the 4 s below take it 1 s past.
    app.StepSeconds(HouseAdvert::TIME_OUT_SECONDS - 5.0f);
    EXPECT_FLOAT_EQ(advert().secondsLeft(), left);
    EXPECT_TRUE(offer.finishes.empty());
    app.StepSeconds(4.0f);
    EXPECT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Failed});
    app.engine().SendApplicationFocus(true);
}

TEST_F(HouseAdvertShow, AnOfferThatLeftDuringTheShowHearsNothing) {
    // A second listener proves that the show did run to its end, so the first one's silence comes
    // from its removal.
    Offer stays;
    video->AddListener(stays);
    video->Show(RewardedVideo::PLACEMENT_ID);
    video->RemoveListener(offer);
    app.StepSeconds(HouseAdvert::SHOW_SECONDS + 0.5f);
    EXPECT_TRUE(offer.finishes.empty());
    EXPECT_EQ(stays.finishes, std::vector<ShowResult>{ShowResult::Finished});
    // This offer is local to the test and dies before the app, so it must not stay registered.
    video->RemoveListener(stays);
}

TEST_F(HouseAdvertShow, ItsPiecesMoveFromFrameToFrameWithoutMovingTheGamesDraws) {
    // The generator's state changes with a draw, so an equal state at the end means the advert
    // took no numbers from the games' sequence.
    const std::uint64_t draws = Random::state();
    video->Show(RewardedVideo::PLACEMENT_ID);
    const Vec3 shelfBefore = advert().shelf->localPosition;
    std::vector<Vec3> before;
    for (const Image* piece : advert().pieces) before.push_back(piece->transform().localPosition);
    app.StepFrames(3);
    int moved = 0;
    // Each comparison adds 0 or 1, giving the number of pieces that moved; one is enough, as some
    // may rest for three frames.
    for (std::size_t i = 0; i < before.size(); ++i) moved += advert().pieces[i]->transform().localPosition != before[i];
    EXPECT_GT(moved, 0);
    EXPECT_NE(advert().shelf->localPosition, shelfBefore);
    EXPECT_EQ(Random::state(), draws);
}

TEST(HouseAdvertRun, IsInitialisedOncePerRunAndStaysSoAcrossScenes) {
    TempFolder folder;
    // Boots without the fixture, whose SetUp would already have initialised the video.
    CoreFixture app(folder.path(), SceneType::Title);
    RewardedVideo* video = RewardedVideo::Current();
    ASSERT_NE(video, nullptr);
    EXPECT_FALSE(video->IsInitialized());
    EXPECT_FALSE(video->IsReady()) << "not before an offer has initialised it";
    video->Initialize(RewardedVideo::GAME_ID);
    ASSERT_TRUE(app.ReachPusher());
    // The same object must survive the scene changes, or the initialised state and the listeners
    // would be lost with it.
    EXPECT_EQ(RewardedVideo::Current(), video);
    EXPECT_TRUE(video->IsInitialized());
    EXPECT_TRUE(video->IsReady());
}

TEST(HouseAdvertEnd, AShowCutShortByTheAppEndingStillFinishesFailed) {
    // Declared outside the block so that it outlives the app, whose destruction delivers the last
    // callback.
    Offer offer;
    {
        TempFolder folder;
        CoreFixture app(folder.path());
        RewardedVideo& video = *RewardedVideo::Current();
        video.Initialize(RewardedVideo::GAME_ID);
        video.AddListener(offer);
        video.Show(RewardedVideo::PLACEMENT_ID);
        app.StepSeconds(1.0f);
        EXPECT_TRUE(offer.finishes.empty());
    }
    EXPECT_EQ(offer.finishes, std::vector<ShowResult>{ShowResult::Failed});
    // The app's end also clears the current video, which is why the fixture's TearDown checks it
    // for null.
    EXPECT_EQ(RewardedVideo::Current(), nullptr);
}

TEST(AdManagerDesktop, InterstitialRequestsShowNothingAndAreCounted) {
    TempFolder folder;
    CoreFixture app(folder.path());
    AdManager& ads = *AdManager::I();
    // Counts from here, so requests made during boot would not upset the result.
    const int before = ads.interstitialRequests;
    for (int i = 0; i < 6; ++i) ads.ShowInterstitial();
    app.StepFrames(5);
    EXPECT_EQ(ads.interstitialRequests, before + 6);
}

}  // namespace
}  // namespace medal::testing
