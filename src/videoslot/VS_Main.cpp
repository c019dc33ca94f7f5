/*
 * Runs the slot scene as a chain of routines around the engine. PaidGameStart takes the stake,
 * then GameStart, ActivationSymbol, Fall and LineCheck follow one another, and LineCheck goes back
 * to ActivationSymbol after each win. Without a win it leads to the next free spin, the free-spin
 * screens or GameEnd. The engine changes its grid first and reelSymbols then follows with the
 * tiles, so the two must be updated in the same order. gameFlag stays set from the first stake
 * until the bet controls return.
 */
#include "videoslot/VS_Main.h"

#include <algorithm>
#include <cmath>

#include "ads/AdManager.h"
#include "core/DaylyEvent.h"
#include "core/FadeManager.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/MenuBanner.h"
#include "online/RankingUploader.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "videoslot/VS_AutoPlay.h"
#include "videoslot/VS_LineMain.h"
#include "videoslot/VS_RewardAd.h"
#include "videoslot/VS_Symbol.h"
#include "videoslot/VS_UI.h"
#include "videoslot/VideoSlotLayout.h"

namespace medal {

namespace {
constexpr int kLastViewRow = SlotTables::VIEW_ROWS - 1;
constexpr int kFirstHiddenRow = SlotTables::VIEW_ROWS;
constexpr int kTopRow = SlotTables::ROWS - 1;
constexpr float kTileStepSeconds = 0.03f;  // between one tile's fall and the next
constexpr float kAfterFallOutSeconds = 0.5f;
constexpr float kAfterActivationSeconds = 0.5f;
constexpr float kAfterFallSeconds = 0.2f;
constexpr float kScatterShowSeconds = 3.0f;
constexpr float kHueCycleSeconds = 5.0f;
constexpr float kBeforeUploadSeconds = 1.0f;
constexpr double kLatticeScrollPerSecond = 0.02;  // windows of the lattice per second
constexpr int kRichPlayer = 999999;  // medals held above this grant the millionaire achievement
constexpr int kLongPlay = 35999;     // seconds played above this (ten hours) grant the long-play one

void GrantWalletAndPlayTime(const MyData& data) {
    if (data.haveMedal > kRichPlayer) AchievementManager::I()->GetAchievement(Achievement::大富豪);
    if (data.playTime > kLongPlay) AchievementManager::I()->GetAchievement(Achievement::まだ遊び足りない);
}
}  // namespace

// The engine keeps a reference to random_ and must exist before SceneStart fills the window.
void VS_Main::Awake() { engine_ = std::make_unique<SlotEngine>(random_, kPayLines); }

void VS_Main::Start() {
    // The banner keeps the way back to the title shut while a game runs, and settles a game
    // still running when the window closes.
    if (MenuBanner* banner = MenuBanner::I()) {
        banner->sideGame = {[this] { return gameFlag; }, [this] { SettleOnQuit(); }};
    }
    StartRoutine(SceneStart());
}

void VS_Main::OnDestroy() {
    // The two hooks set in Start capture this component, so the banner must let go of them here.
    if (MenuBanner* banner = MenuBanner::I()) banner->sideGame = {};
}

// Pays what the game has won so far; free spins still to come are not played out. Clearing
// totalWin and gameFlag marks the game as settled.
void VS_Main::SettleOnQuit() {
    SaveLoad::I()->wallet.Credit(WalletReason::SideGameWin, totalWin);
    tally.winTotal += totalWin;
    totalWin = 0;
    gameFlag = false;
}

Routine<> VS_Main::SceneStart() {
    // Placed straight into the window while the fade still covers the scene; nothing falls and no
    // line is checked.
    PlaceNewTiles(engine_->Fill(0, kLastViewRow, CurrentWeights()));
    SetLatticeHue(SaveLoad::I()->optionData.fieldFrameColor);
    SoundManager::I()->BGM_Play(BGM_Code::ビデオスロットメイン);
    co_await WaitWhile([] { return FadeManager::I()->fadeFlag; });
    AchievementManager::I()->GetAchievement(Achievement::カルミナードへようこそ);
    GrantWalletAndPlayTime(SaveLoad::I()->mydata);
}

void VS_Main::Update() {
    // The board colour option shows at once, also while the options window is open.
    if (!freeSpinFlag) SetLatticeHue(SaveLoad::I()->optionData.fieldFrameColor);
    // The texture holds the lattice twice each way and the image shows half of it: an offset of
    // a whole window looks the same, so the scroll wraps without a jump.
    scrollOffset.y = static_cast<float>(Time::time() * kLatticeScrollPerSecond);
    // Keeps the fractional part: after 60 seconds the offset is 1.2, the shift 0.2 and uvMin 0.1,
    // since one window is half the texture.
    const Vec2 shift{scrollOffset.x - std::floor(scrollOffset.x), scrollOffset.y - std::floor(scrollOffset.y)};
    latticeImage->sprite.uvMin = shift * 0.5f;
    latticeImage->sprite.uvMax = latticeImage->sprite.uvMin + Vec2{0.5f};
}

// Draws the lattice in grey, so that the image's colour alone can give it any hue.
Bitmap VS_Main::LatticeTexture(int cell, int columns, int rows) {
    Bitmap bmp;
    const int width = cell * columns;
    const int height = cell * rows;
    bmp.Resize(width, height, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Bright lines on the cell edges, a faint glow towards them, dark between.
            const int dx = std::min(x % cell, cell - 1 - x % cell);
            const int dy = std::min(y % cell, cell - 1 - y % cell);
            // Falls by a quarter per pixel from the nearest edge: level 255 on the edge, 201 one
            // pixel in, and 40 from four pixels on.
            const float glow = std::max(0.0f, 1.0f - 0.25f * static_cast<float>(std::min(dx, dy)));
            const auto level = static_cast<std::uint8_t>(40.0f + 215.0f * glow);
            std::uint8_t* px = &bmp.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = px[1] = px[2] = level;
            px[3] = 255;
        }
    }
    return bmp;
}

void VS_Main::SetLatticeHue(float hue) {
    Color glow = HsvToRgb(hue, 1.0f, 1.0f);
    glow.a = latticeImage->color.a;
    latticeImage->color = glow;
}

// Asked anew at each fill, so freeSpinFlag has to be right before the tiles are drawn.
std::span<const float> VS_Main::CurrentWeights() const {
    if (freeSpinFlag) return SlotTables::freespinIncidence;
    return vs_RewardAd->RewardCount() < 1 ? std::span<const float>(SlotTables::nomalIncidence)
                                          : std::span<const float>(SlotTables::rewardIncidence);
}

// Finds the first tile whose object is inactive but does not reserve it: the same tile comes back
// until it is active. The search goes on through the whole pool to count what is free.
VS_Symbol* VS_Main::GetInvalidSymbol() {
    VS_Symbol* found = nullptr;
    int free = 0;
    for (VS_Symbol* tile : symbols) {
        if (tile->gameObject().activeSelf()) continue;
        if (!found) found = tile;
        ++free;
    }
    // The lowest number of tiles left over after a request: with five free before the call, four
    // are counted.
    poolMinFree = std::min(poolMinFree, free - (found ? 1 : 0));
    return found;
}

// Looks only at tiles reelSymbols still points to; those already let go are not waited for.
bool VS_Main::GetAllMoveStop() const {
    for (const auto& row : reelSymbols) {
        for (const VS_Symbol* tile : row) {
            if (tile && tile->moveFlag) return false;
        }
    }
    return true;
}

void VS_Main::PlaceNewTiles(const std::vector<SlotEngine::CellPos>& cells) {
    for (const SlotEngine::CellPos& cell : cells) {
        // The pool is sized in the scene so that a free tile always exists (MIN_POOL).
        VS_Symbol* tile = GetInvalidSymbol();
        reelSymbols[cell.y][cell.x] = tile;
        tile->Activation(cell.x, cell.y, engine_->at(cell.x, cell.y));
    }
}

// Empties the waiting rows in the engine and on screen together. Tiles left there by a cascade
// were drawn under the old weights and extra wild, and would otherwise drop into the next spin.
void VS_Main::RemoveRowsAbove() {
    engine_->Clear(kFirstHiddenRow, kTopRow);
    for (int y = kFirstHiddenRow; y <= kTopRow; ++y) {
        for (VS_Symbol*& tile : reelSymbols[y]) {
            if (tile) tile->Remove();
            tile = nullptr;
        }
    }
}

// Does not ask whether the wallet can pay; both callers check that first.
void VS_Main::TakeStake() {
    totalWin = 0;
    SaveLoad::I()->videoSlotData.betLV = betLV;
    SaveLoad::I()->wallet.Pay(WalletReason::SideGameStake, SlotTables::Stake(betLV));
    ++tally.games;
    tally.stakeTotal += SlotTables::Stake(betLV);
    vs_UI->ShowGameStake();
}

bool VS_Main::PaidGameStart(int autoPlayCount) {
    if (!SaveLoad::I()->wallet.CanPay(SlotTables::Stake(betLV))) {
        vs_UI->ShowNotMedal();
        return false;
    }
    if (gameFlag) return false;
    // Must come before GameStart, which counts the first game at once: a choice of 10 shows 9
    // left.
    if (autoPlayCount > 0) vs_AutoPlay->Begin(autoPlayCount);
    gameFlag = true;
    TakeStake();
    vs_UI->HideBetControls();
    if (autoPlayCount > 0) vs_AutoPlay->ShowPanel();
    SoundManager::I()->SE_Play(SE_Code::ゲームスタート2, 1.0f);
    StartRoutine(GameStart());
    return true;
}

Routine<> VS_Main::GameStart() {
    if (freeSpinFlag) {
        --freeSpinLeft;
        ++tally.freeSpins;
        vs_UI->ShowFreeSpinsLeft();
    } else {
        vs_AutoPlay->CountOneGame();
    }
    // The engine's window empties at once, while the tiles leave one by one over about 0.45
    // seconds.
    engine_->Clear(0, kLastViewRow);
    for (int x = 0; x < SlotTables::COLUMNS; ++x) {
        for (int y = 0; y <= kLastViewRow; ++y) {
            VS_Symbol*& tile = reelSymbols[y][x];
            if (tile) tile->StartFall();
            tile = nullptr;
            co_await Wait(kTileStepSeconds);
        }
    }
    co_await WaitUntil([this] { return GetAllMoveStop(); });
    co_await Wait(kAfterFallOutSeconds);
    // Each stage starts the next and ends instead of awaiting it, so long cascades and free spins
    // do not pile up nested routines.
    StartRoutine(ActivationSymbol());
}

Routine<> VS_Main::ActivationSymbol() {
    PlaceNewTiles(engine_->Fill(kFirstHiddenRow, kTopRow, CurrentWeights()));
    co_await Wait(kAfterActivationSeconds);
    StartRoutine(Fall());
}

Routine<> VS_Main::Fall() {
    // The moves must be replayed in the engine's order: lower tiles go first, so the target slot
    // has been vacated before a tile is put there. The list itself lives on across the waits
    // inside the loop.
    for (const SlotEngine::Move& move : engine_->Fall()) {
        VS_Symbol* tile = reelSymbols[move.fromY][move.x];
        reelSymbols[move.fromY][move.x] = nullptr;
        reelSymbols[move.toY][move.x] = tile;
        tile->Fall(move.toY);
        co_await Wait(kTileStepSeconds);
    }
    co_await WaitUntil([this] { return GetAllMoveStop(); });
    co_await Wait(kAfterFallSeconds);
    StartRoutine(LineCheck());
}

// Settles one fall. A win is paid into the totals, shown and deleted, and new tiles follow;
// otherwise the spin is over and the next step depends on free spins and scatters.
Routine<> VS_Main::LineCheck() {
    lineMain->HitLineCheck();
    if (!lineMain->hitLineList.empty()) {
        const int winValue = lineMain->GetWinValue();
        tally.AddLines(lineMain->hitLineList);
        tally.AddWin(winValue, betLV);
        ++tally.cascades;
        totalWin = SlotEngine::AddCapped(totalWin, winValue);
        // Kept apart from totalWin, which also holds what the paid spin won before the free spins.
        if (freeSpinFlag) freeSpinWinValue = SlotEngine::AddCapped(freeSpinWinValue, winValue);
        MyData& data = SaveLoad::I()->mydata;
        data.videoSlotSingleMax = std::max(data.videoSlotSingleMax, winValue);
        // From 15 whole stakes on, the big-win show plays first and the lines after it. Smaller
        // wins show the lines while the medals count up, and only the count-up is waited for.
        if (winValue / SlotTables::Stake(betLV) >= SlotTables::BIG_WIN_RATIO) {
            co_await vs_UI->BigWinAnimation(winValue);
            co_await lineMain->ShowHitLine();
        } else {
            StartRoutine(lineMain->ShowHitLine());
            co_await vs_UI->WinAnimation(winValue);
        }
        // Must come before the deletion, while the winning tiles can still be reached through
        // reelSymbols.
        lineMain->HideHitLine();
        for (const SlotEngine::CellPos& cell : engine_->DeleteHits()) {
            VS_Symbol*& tile = reelSymbols[cell.y][cell.x];
            tile->DeleteSymbol();
            tile = nullptr;
        }
        co_await WaitUntil([this] { return GetAllMoveStop(); });
        StartRoutine(ActivationSymbol());
        co_return;
    }
    // Returns before the scatter count, so free spins cannot award further ones.
    if (freeSpinFlag) {
        if (freeSpinLeft <= 0) {
            vs_UI->StartRoutine(vs_UI->EndFreeSpins());
        } else {
            StartRoutine(GameStart());
        }
        co_return;
    }
    // Reached only when a fall brings no win. A scatter is never part of a line and so never
    // deleted, which lets scatters gather in the window over several cascades.
    const int scatters = engine_->CountScatters();
    if (scatters < 3) {
        StartRoutine(GameEnd(false));
        co_return;
    }
    freeSpinLeft = SlotEngine::FreeSpinsFor(scatters, DaylyEvent::I()->week == Week::Friday);
    if (scatters > 4) AchievementManager::I()->GetAchievement(Achievement::嵐の予感);
    ++tally.freeSpinAwards;
    for (int y = 0; y <= kLastViewRow; ++y) {
        for (VS_Symbol* tile : reelSymbols[y]) {
            if (tile && tile->type == SymbolType::scatter) tile->HitAnimation();
        }
    }
    SoundManager::I()->SE_Play(SE_Code::スキャッター, 1.0f);
    co_await Wait(kScatterShowSeconds);
    for (int y = 0; y <= kLastViewRow; ++y) {
        for (VS_Symbol* tile : reelSymbols[y]) {
            if (tile) tile->StateReset();
        }
    }
    vs_UI->StartRoutine(vs_UI->ShowGetFreeSpins());
}

void VS_Main::FreeSpinAward() {
    // Range leaves out its upper end, so the extra wild is one of cherry to diamond. It is drawn
    // before any free-spin tile, as in the simulator, to keep the order of draws the same.
    engine_->wildSymbol = static_cast<SymbolType>(random_.Range(Index(SymbolType::cherry), Index(SymbolType::wild)));
    freeSpinWinValue = 0;
    // Auto play does not resume after the free spins; the player has to start it again.
    vs_AutoPlay->Stop();
    RemoveRowsAbove();
    MyData& data = SaveLoad::I()->mydata;
    // The saved count stops at 999999.
    if (data.freeSpinCount <= 999998) ++data.freeSpinCount;
    if (data.freeSpinCount > 9) AchievementManager::I()->GetAchievement(Achievement::フリースピンチャレンジャー);
}

void VS_Main::FreeSpinStart() {
    // Set before GameStart, which reads it to use up a free spin rather than count a paid game.
    freeSpinFlag = true;
    colorAnimation = StartRoutine(ColorAnimation());
    StartRoutine(GameStart());
    SoundManager::I()->BGM_Play(BGM_Code::フリースピン);
}

void VS_Main::FreeSpinEnd() {
    engine_->wildSymbol = SymbolType::none;
    freeSpinFlag = false;
    // The colour routine never ends by itself and would go on overwriting the hue that Update
    // restores.
    StopRoutine(colorAnimation);
    SetLatticeHue(SaveLoad::I()->optionData.fieldFrameColor);
    RemoveRowsAbove();
    StartRoutine(GameEnd(true));
    SoundManager::I()->BGM_Play(BGM_Code::ビデオスロットメイン);
}

Routine<> VS_Main::ColorAnimation() {
    float hue = 0.0f;
    while (true) {
        hue += Time::deltaTime() / kHueCycleSeconds;
        // Subtracting keeps the remainder, so the cycle runs on evenly past red.
        if (hue > 1.0f) hue -= 1.0f;
        SetLatticeHue(hue);
        co_await NextFrame();
    }
}

// Closes a paid game, with its free spins if there were any: credits the win, updates records,
// saves, uploads a high result, then starts the next auto-play game or gives the controls back.
Routine<> VS_Main::GameEnd(bool isFreeSpinEnd) {
    co_await NextFrame();
    SaveLoad& save = *SaveLoad::I();
    MyData& data = save.mydata;
    save.wallet.Credit(WalletReason::SideGameWin, totalWin);
    tally.winTotal += totalWin;
    data.videoSlotTotalMax = std::max(data.videoSlotTotalMax, totalWin);
    const int ratio = totalWin / SlotTables::Stake(betLV);
    if (ratio >= SlotTables::ULTRA_WIN_RATIO) AchievementManager::I()->GetAchievement(Achievement::ウルトラBIGWIN);
    GrantWalletAndPlayTime(data);
    save.AllSave();
    // Needs a user name and at least 30 whole stakes: at bet level 10 a stake is 200, so 6000
    // medals or more.
    if (!data.userName.empty() && ratio >= SlotTables::UPLOAD_RATIO) {
        co_await Wait(kBeforeUploadSeconds);
        rankingUploader->StartRoutine(rankingUploader->StartUploadData());
        co_await WaitWhile([this] { return rankingUploader->uploadFlg; });
    }
    if (isFreeSpinEnd) AdManager::I()->ShowInterstitial();
    vs_RewardAd->CountTextUpdate();
    // Checked after the credit, so this game's win can pay the next stake. The stop button may
    // have cleared isAutoPlay meanwhile. gameFlag stays set between auto-play games.
    if (vs_AutoPlay->isAutoPlay && vs_AutoPlay->autoPlayCount > 0 && save.wallet.CanPay(SlotTables::Stake(betLV))) {
        TakeStake();
        StartRoutine(GameStart());
        co_return;
    }
    vs_UI->ShowBetControls();
    vs_AutoPlay->Stop();
    // Cleared last, since PaidGameStart refuses a new game until then.
    gameFlag = false;
}

}  // namespace medal
