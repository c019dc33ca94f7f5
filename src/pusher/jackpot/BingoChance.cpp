/*
 * Plays the bingo lottery on the saved board: a drawn number opens a square, complete lines are
 * found and closed again, the prize is booked, and then the result is acted out on screen. Trigger
 * drives this as a coroutine that changes the data first, waits through the animations and ends by
 * starting JPCMain's EndChance. hitLineList carries the lines of one draw from LineCheck to Prize
 * and the animations. A line has the same index in kBingoLayout.lines and in bingoLines, so the
 * two must keep one order.
 */
#include "pusher/jackpot/BingoChance.h"

#include <stdexcept>
#include <string>

#include "core/FontManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "pusher/PusherMain.h"
#include "pusher/jackpot/BingoLine.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JPChanceUI.h"
#include "pusher/jackpot/Jackpot.h"
#include "pusher/jackpot/JackpotLayout.h"

namespace medal {

namespace {
constexpr std::array<int, 3> kLinePrizes{500, 1500, BingoChance::JACKPOT};  // by lines completed
constexpr int kNewSquarePrize = 200;
constexpr int kOpenSquarePrize = 100;
constexpr float kPressGrowth = 2.2f;  // the flash swells to this many squares across as it fades
constexpr float kPressSeconds = 0.5f;
}  // namespace

void BingoChance::CheckLines(const std::array<BingoLine*, LINES>& lines) {
    for (std::size_t k = 0; k < lines.size(); ++k) {
        const std::vector<int>& squares = lines[k]->lineNo;
        // Trigger reads the first CLEARED entries of lineNo without looking at its size, so a
        // shorter list would be read past its end.
        if (squares.size() < static_cast<std::size_t>(BingoLine::CLEARED)) {
            throw std::invalid_argument("bingo line " + std::to_string(k) + " names " + std::to_string(squares.size()) +
                                        " squares to clear; it needs at least " + std::to_string(BingoLine::CLEARED));
        }
        // Entries past the fourth are checked too. Squares count from 0, so 19 passes and 20 is
        // refused, as it would index past the board.
        for (const int square : squares) {
            if (square < 0 || square >= SQUARES) {
                throw std::invalid_argument("bingo line " + std::to_string(k) + " names square " + std::to_string(square) +
                                            ", which is not on the board");
            }
        }
    }
}

bool BingoChance::ReachCheck(int no, const std::array<bool, SQUARES>& squares) {
    for (const std::array<int, 5>& line : kBingoLayout.lines) {
        bool through = false, complete = true;
        for (const int square : line) {
            // A negative entry is a gap in the line: it asks for nothing, and must be skipped
            // before the cast makes a huge index of it.
            if (square < 0) continue;
            through = through || square == no;
            complete = complete && squares[static_cast<std::size_t>(square)];
        }
        if (through && complete) return true;
    }
    return false;
}

// Appends the index of every complete line and closes none. It does not empty hitLineList, so
// entries left from an earlier draw would count again in the prize.
void BingoChance::LineCheck() {
    const std::array<bool, SQUARES>& squares = SaveLoad::I()->pusherData.squaresFlag;
    for (int k = 0; k < LINES; ++k) {
        bool complete = true;
        for (const int square : kBingoLayout.lines[static_cast<std::size_t>(k)]) {
            if (square >= 0) complete = complete && squares[static_cast<std::size_t>(square)];
        }
        if (complete) hitLineList.push_back(k);
    }
}

void BingoChance::Start() { BoardUpdate(); }

void BingoChance::BoardUpdate() {
    const std::array<bool, SQUARES>& squares = SaveLoad::I()->pusherData.squaresFlag;
    FontManager& fonts = *FontManager::I();
    for (std::size_t i = 0; i < SQUARES; ++i) {
        const bool open = squares[i];
        iconImages[i]->sprite = iconSprites[open ? 1 : 0];
        iconNumberTexts[i]->look = fonts.GetBlacksmithMaterial(open ? FontManager::BlacksmithType::GoldText
                                                                    : FontManager::BlacksmithType::SilverText);
    }
}

void BingoChance::ShowReaches() {
    const std::array<bool, SQUARES>& saved = SaveLoad::I()->pusherData.squaresFlag;
    for (int no = 0; no < SQUARES; ++no) {
        if (saved[static_cast<std::size_t>(no)]) continue;
        // A fresh copy for each square keeps one trial from helping the next and leaves the saved
        // board untouched. When all squares of a line but one are open, the trial on that one
        // completes the line and its mark lights.
        std::array<bool, SQUARES> copy = saved;
        copy[static_cast<std::size_t>(no)] = true;
        if (!ReachCheck(no, copy)) continue;
        TextEffect& reach = *reachTexts[static_cast<std::size_t>(no)];
        reach.gameObject().SetActive(true);
        reach.Play();
    }
}

void BingoChance::PlayPress(const Vec3& at) {
    TweenManager& tweens = TweenManager::I();
    Image* flash = pressEffect;
    // A finished run leaves the flash swollen and transparent, so place, size and alpha are set
    // back before it is shown.
    Transform& where = flash->transform();
    where.localPosition = at;
    where.localScale = Vec3(1.0f);
    flash->color.a = 1.0f;
    flash->gameObject().SetActive(true);
    tweens.NewSequence()
        .Append(tweens.Scale(where, Vec3(kPressGrowth, kPressGrowth, 1.0f), kPressSeconds))
        .Join(tweens.Value(flash, 1.0f, 0.0f, kPressSeconds, [flash](float a) { flash->color.a = a; }))
        .AppendCallback([flash] { flash->gameObject().SetActive(false); });
}

void BingoChance::HideReaches() {
    for (TextEffect* reach : reachTexts) reach->gameObject().SetActive(false);
}

int BingoChance::Prize(bool opened) const {
    if (!opened) return kOpenSquarePrize;
    if (hitLineList.empty()) return kNewSquarePrize;
    return kLinePrizes[std::min(hitLineList.size(), kLinePrizes.size()) - 1];
}

Routine<> BingoChance::Trigger(int no) {
    PusherMain& main = *jpcMain->pusherMain;
    PusherData& pusher = SaveLoad::I()->pusherData;
    std::array<bool, SQUARES>& squares = pusher.squaresFlag;
    const std::size_t square = static_cast<std::size_t>(no);
    SoundManager::I()->SE_Play(SE_Code::JPCポケットイン, 1.0f);
    const bool hit = !squares[square];
    if (hit) {
        squares[square] = true;
        LineCheck();
        // LineCheck has found all the lines by now, so closing a square that two of them share
        // cannot undo the second. For each line just the first four entries are closed.
        for (const int line : hitLineList) {
            const std::vector<int>& clear = bingoLines[static_cast<std::size_t>(line)]->lineNo;
            for (int k = 0; k < BingoLine::CLEARED; ++k) squares[static_cast<std::size_t>(clear[static_cast<std::size_t>(k)])] = false;
        }
    }
    // The prize is decided with the board: the save that clears the lines also holds what they
    // paid, so an end of the app from here on loses neither.
    const int prize = Prize(hit);
    // The jackpot is known by its amount alone, so no smaller prize in the table may be set to
    // 5000.
    const bool jackpot = prize == JACKPOT;
    main.tally.bingoLines += static_cast<long long>(hitLineList.size());
    ++main.tally.bingoSquares[square];
    if (jackpot) {
        Jackpot::Commit(main, JPType::Bingo, JACKPOT);
    } else {
        main.OweMedals(PrizeSource::Bingo, prize);
        SaveLoad::I()->AllSave();
    }

    TweenManager& tweens = TweenManager::I();
    GameObject* numberObject = getIcon->gameObject().Find("HitNumberText");
    // Squares count from 0 and the numbers shown from 1: square 0 reads 1.
    if (numberObject) numberObject->GetComponent<Text>()->SetText(std::to_string(no + 1));
    Transform& icon = getIcon->transform();
    icon.localPosition = Vec3(0.0f);
    icon.SetLocalEulerAngles({0.0f, 0.0f, -360.0f});
    icon.localScale = Vec3(0.0f);
    getIconGroup->alpha = 1.0f;
    // The icon grows over 0.6 s while three turns of 0.2 s start at 0, 0.2 and 0.4 s, so the last
    // turn ends just as the icon reaches full size.
    Sequence spins = tweens.NewSequence().Append(tweens.Scale(icon, 1.0f, 0.6f));
    for (int k = 0; k < 3; ++k) {
        spins.Insert(0.2f * static_cast<float>(k),
                     tweens.LocalRotate(icon, {0.0f, 0.0f, -360.0f}, 0.2f, RotateMode::FullTurns).SetEase(Ease::Linear));
    }
    co_await main.threeWait;
    CanvasGroup* group = getIconGroup;
    tweens.Value(group, 1.0f, 0.0f, 1.0f, [group](float a) { group->alpha = a; });

    AchievementManager& achievements = *AchievementManager::I();
    if (hit) {
        co_await main.threeWait;
        // This square alone is repainted. The saved board may already hold it closed again with
        // its line, so a BoardUpdate here could hide the very opening being shown.
        iconImages[square]->sprite = iconSprites[1];
        iconNumberTexts[square]->look = FontManager::I()->GetBlacksmithMaterial(FontManager::BlacksmithType::GoldText);
        reachTexts[square]->gameObject().SetActive(false);
        PlayPress(iconImages[square]->transform().localPosition);
        SoundManager::I()->SE_Play(SE_Code::ステップアップ, 1.0f);
        co_await main.threeWait;
        if (!hitLineList.empty()) {
            for (const int line : hitLineList) bingoLines[static_cast<std::size_t>(line)]->ShowLine();
            Text& words = *bingoLineText->gameObject().GetComponent<Text>();
            words.SetText(std::to_string(hitLineList.size()) + "LINE\nBINGO!");
            bingoLineText->gameObject().SetActive(true);
            bingoLineText->Play();
            SoundManager::I()->SE_Play(SE_Code::ビンゴファンファーレ, 1.0f);
            co_await main.eightWait;
            bingoLineText->gameObject().SetActive(false);
        }
    } else {
        co_await main.twoWait;
    }
    if (jackpot) {
        SoundManager::I()->BGM_Stop();
        achievements.GetAchievement(Achievement::_3ラインビンゴ);
        co_await jpcMain->jpChanceUI->JackpotAnimationsPlay(JPType::Bingo, JACKPOT);
    } else {
        if (hitLineList.size() == 1) achievements.GetAchievement(Achievement::_1ラインビンゴ);
        if (hitLineList.size() == 2) achievements.GetAchievement(Achievement::_2ラインビンゴ);
        jpcMain->jpChanceUI->MedalWinAnimationsPlay(prize);
        SoundManager::I()->BGM_Stop();
        co_await main.eightWait;
    }
    jpcMain->StartRoutine(jpcMain->EndChance(jackpot));
    // Emptied this late because the prize, the fanfare and the achievements read it, and before
    // the next draw because LineCheck appends to it.
    hitLineList.clear();
    BoardUpdate();
    for (BingoLine* line : bingoLines) line->HideLine();
    HideReaches();
}

}  // namespace medal
