/*
 * Prepares one pocket for a lottery and reports the ball that lands in it. ClunChance calls
 * OddsChange and PocketUpdate on its pockets at the start, both working from the saved pusher
 * data, and BallIn hands the first lottery ball to ClunChance::PocketIn.
 */
#include "pusher/ClunTrigger.h"

#include "core/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/lottery/PocketSensor.h"
#include "platform/ui/Text.h"
#include "pusher/ClunChance.h"

namespace medal {

namespace {
constexpr Color kGray{0.5f, 0.5f, 0.5f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kBlue{0.0f, 0.5f, 1.0f, 1.0f};
constexpr Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
constexpr Color kYellow{0.8f, 0.8f, 0.0f, 1.0f};
// The label's second line at 0.375 of its first, as a share of the label's size.
constexpr const char* kWin = "\n<size=37.5%>WIN</size>";
}  // namespace

void ClunTrigger::OddsChange() {
    if (jackpotPocket()) {
        oddsText->SetText(sceneLabel);
        oddsText->color = sceneColor;
        return;
    }
    const PusherData& pusher = SaveLoad::I()->pusherData;
    if (pusher.feverFlag) {
        // During a fever an unused medal pocket reads 100, the sum PocketIn pays there whatever
        // its odds; FIN marks a pocket that would end the fever.
        const bool used = pusher.feverEndFlag[static_cast<std::size_t>(pocketNo)];
        oddsText->SetText(used ? std::string("FIN") : std::string("100") + kWin);
        oddsText->color = used ? kGray : kRed;
        return;
    }
    oddsText->SetText(std::to_string(static_cast<int>(odds)) + kWin);
    switch (odds) {
        case ClunOdds::_25: oddsText->color = kBlue; break;
        case ClunOdds::_50: oddsText->color = kGreen; break;
        case ClunOdds::_75: oddsText->color = kYellow; break;
        default: oddsText->color = sceneColor; break;
    }
}

void ClunTrigger::PocketUpdate() {
    const PusherData& pusher = SaveLoad::I()->pusherData;
    // A fever opens the pocket without erasing its closed mark, so the closure applies again in
    // the next lottery outside a fever.
    const bool open = !pusher.clunClosePockets[static_cast<std::size_t>(pocketNo)] || pusher.feverFlag;
    oddsText->gameObject().SetActive(open);
    sensor->SetClosed(!open);
}

void ClunTrigger::BallIn(GameObject& ball) {
    if (!ball.CompareTag("LotteryBall") || !clunChance->lotteryFlag) return;
    // The dish stops and no second pocket can take the ball.
    clunChance->lotteryFlag = false;
    clunChance->PocketIn(*this);
}

}  // namespace medal
