/*
 * Runs one spin from stock to prize. StartSlot takes the level at the front of the saved queue,
 * turns it into odds, has SlotLottery draw the result, then starts the three reels and waits until
 * each has lowered its spinFlag. A win goes to Pay, which adds to what is owed, grants a ticket or
 * starts another event. StartSlot clears eventFlag on its way out, except when Pay returns true
 * and that event takes over the duty.
 */
#include "pusher/SlotMain.h"

#include <string>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/DirectJPChance.h"
#include "pusher/FeverMode.h"
#include "pusher/PusherMain.h"
#include "pusher/SlotStock.h"
#include "pusher/TreasureChance.h"

namespace medal {

namespace {
using P = SlotReel::PictureType;

constexpr int kSecondTrack = 1000;
constexpr int kBigFever = 2000;   // fever wins from here on earn 大フィーバー
constexpr int kBusyQueue = 3;     // more stocks than this left: misses spin short

// Run times in the order left, middle, right. Each reel then slides for about one more second in
// SlotReel::Stop, so kReachSpin halts left at about 2.5 s, right at 3 s and middle last at 5 s.
struct SpinTimes {
    std::array<float, 3> seconds;
    bool allSound;
};
constexpr SpinTimes kReachSpin{{1.5f, 4.0f, 2.0f}, true};
constexpr SpinTimes kQuickSpin{{1.0f, 1.0f, 1.0f}, false};
constexpr SpinTimes kMissSpin{{1.5f, 2.5f, 2.0f}, true};
}  // namespace

// The division is done in whole numbers, so the factor moves in steps of five: 0 gives 0.6, 7
// gives 0.7, 20 gives 1.0 and 30 gives 1.2.
float SlotMain::Magnification(int edgeAngle) { return static_cast<float>(edgeAngle / 5) * 0.1f + 0.6f; }

// Matches exact angles, not ranges: a value between the listed steps, such as 12, falls through to
// 3 just as 35 does.
int SlotMain::BallValue(int edgeAngle) {
    if (edgeAngle == 0 || edgeAngle == 5 || edgeAngle == 10) return 1;
    if (edgeAngle == 15 || edgeAngle == 20 || edgeAngle == 25 || edgeAngle == 30) return 2;
    return 3;
}

// Levels outside 1 to 5 are clamped before indexing. Level 3 gives 50 normally and 15 in fever.
int SlotMain::Odds(int level, bool fever) {
    const std::size_t k = static_cast<std::size_t>(std::clamp(level, 1, 5) - 1);
    return fever ? FEVER_ODDS[k] : ODDS[k];
}

// Odd digits other than seven pay double: at odds of 50, three Threes give 100 medals and three
// Fours give 50.
int SlotMain::MedalPrize(PictureType symbol, int odds) {
    switch (symbol) {
        case P::One: case P::Three: case P::Five: case P::Nine: return 2 * odds;
        case P::Two: case P::Four: case P::Six: case P::Eight: return odds;
        default: return 0;
    }
}

void SlotMain::Start() {
    // The condition holds once no reel has spinFlag set. It captures this and reads slotReels at
    // each check, so the reels must be assigned by the time it is used.
    reelStopWait = WaitUntil([this] {
        for (const SlotReel* reel : slotReels) {
            if (reel->spinFlag) return false;
        }
        return true;
    });
    const int edgeAngle = SaveLoad::I()->optionData.edgeAngle;
    magnification = Magnification(edgeAngle);
    ballValue = BallValue(edgeAngle);
}

void SlotMain::ShowObject(bool flag) { canvasGroup->alpha = flag ? 1.0f : 0.0f; }

Routine<> SlotMain::StartSlot() {
    PusherData& pusher = SaveLoad::I()->pusherData;
    // As long as the pop-in of a new icon in SlotStock::AddStock. The queue is looked at only
    // afterwards, and an empty one gives the table back without a spin.
    co_await Wait(SlotStock::ICON_SECONDS);
    if (pusher.slotStockList.empty()) {
        pusherMain->eventFlag = false;
        co_return;
    }
    // The level has to be read before RemoveStock runs, because that erases the front entry. The
    // clamp also keeps it a valid index into stockSprites.
    oddsLv = std::clamp(pusher.slotStockList.front(), 1, SlotStock::MAX_LEVEL);
    odds = Odds(oddsLv, pusher.feverFlag);
    slotStock->oddsText->SetText(std::to_string(odds) + "\n<size=40%>WIN</size>");
    slotStock->mainStockImage->sprite = slotStock->stockSprites[static_cast<std::size_t>(oddsLv)];
    slotStock->mainStockImage->gameObject().SetActive(true);
    slotStock->StartRoutine(slotStock->RemoveStock());

    const SlotLottery::Result draw = SlotLottery::Draw({pusher.feverFlag, TreasureChance::treasureFlag,
                                                        pusherMain->ballCount, ballValue, magnification});
    TableTally& tally = pusherMain->tally;
    ++tally.slotSpins;
    if (draw.reach) ++tally.slotReaches;
    // Uses the same fever, treasure and ball count values that were passed to the draw, so the
    // plain figures leave out spins made under special conditions.
    const bool plain = !pusher.feverFlag && !TreasureChance::treasureFlag && pusherMain->ballCount >= ballValue;
    if (plain) {
        ++tally.slotPlainSpins;
        if (draw.win()) ++tally.slotPlainWins[static_cast<std::size_t>(draw.left)];
    }
    const bool manyLeft = static_cast<int>(pusher.slotStockList.size()) > kBusyQueue;
    // Fever spins are quick with or without a reach. Outside fever a reach gets the long middle
    // reel even when many stocks are waiting; only misses are shortened by the queue.
    const SpinTimes& times = draw.reach ? (pusher.feverFlag ? kQuickSpin : kReachSpin)
                                        : (manyLeft || pusher.feverFlag ? kQuickSpin : kMissSpin);
    const std::array<P, 3> stops = {draw.left, draw.middle, draw.right};
    for (std::size_t r = 0; r < slotReels.size(); ++r) {
        SlotReel& reel = *slotReels[r];
        reel.stopNo = stops[r];
        reel.speed = SlotReel::START_SPEED;
        reel.lerp = 1.0f;
        // Raised here and not inside Spin, so that reelStopWait below cannot find all reels at
        // rest before they have begun. SlotReel::Stop lowers it at the end.
        reel.spinFlag = true;
        // With kQuickSpin all reels stop together, so only the left one plays the stop sound.
        reel.seFlag = times.allSound || r == 0;
        reel.StartRoutine(reel.Spin(times.seconds[r]));
    }
    co_await reelStopWait;
    co_await pusherMain->halfWait;
    if (!draw.win()) {
        pusherMain->eventFlag = false;
        co_return;
    }
    ++tally.slotWins[static_cast<std::size_t>(draw.left)];
    // On true the event that was started still holds the table, so eventFlag must stay as it is
    // here.
    if (Pay(draw.left)) co_return;
    co_await pusherMain->threeWait;
    medalWinText->gameObject().SetActive(false);
    pusherMain->eventFlag = false;
}

bool SlotMain::Pay(PictureType symbol) {
    switch (symbol) {
        case P::Ball:
            pusherMain->OweBalls(BallSource::Slot, pusherMain->BallPrize());
            BallWinAnimationPlay();
            return false;
        case P::Seven:
            pusherMain->feverMode->FeverModeRushAnimationPlay();
            return true;
        case P::Direct:
            pusherMain->directJPChance->AddJackpotChance(DirectJPChance::JPC_Type::JPC);
            SoundManager::I()->SE_Play(SE_Code::ダイレクトWIN, 1.0f);
            return false;
        case P::Treasure:
            pusherMain->treasureChance->StartTreasureChance();
            return true;
        default: {
            const int prize = MedalPrize(symbol, odds);
            pusherMain->OweMedals(PrizeSource::Slot, prize);
            MedalWinAnimationPlay(prize);
            return false;
        }
    }
}

void SlotMain::ShowWin(std::string_view text) {
    medalWinText->gameObject().GetComponent<Text>()->SetText(text);
    medalWinText->gameObject().SetActive(true);
    medalWinText->Play();
    SoundManager::I()->SE_Play(SE_Code::ファンファーレ, 1.0f);
}

void SlotMain::MedalWinAnimationPlay(int value) {
    ShowWin(std::to_string(value) + "\n<size=125>WIN</size>");
    PusherData& pusher = SaveLoad::I()->pusherData;
    if (!pusher.feverFlag) return;
    pusher.feverWinMedal += value;
    SoundManager& sound = *SoundManager::I();
    // The check for the first track makes the switch happen once per fever: a total of 980 plus a
    // win of 50 gives 1030 and changes the music, while later wins find the second track playing.
    if (sound.BGM_CodeCheck(BGM_Code::フィーバー1) && pusher.feverWinMedal >= kSecondTrack) {
        sound.BGM_Play(BGM_Code::フィーバー2);
    }
    if (pusher.feverWinMedal >= kBigFever) AchievementManager::I()->GetAchievement(Achievement::大フィーバー);
}

void SlotMain::BallWinAnimationPlay() { ShowWin("BALL\n<size=125>WIN</size>"); }

}  // namespace medal
