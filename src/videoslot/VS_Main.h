#pragma once
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "videoslot/GameSlotRandom.h"
#include "videoslot/SlotEngine.h"
#include "videoslot/SlotTally.h"

namespace medal {

class Image;
class RankingUploader;
class VS_AutoPlay;
class VS_LineMain;
class VS_RewardAd;
class VS_Symbol;
class VS_UI;

// The video slot's director: owns the grid of tiles, drives the rules through a spin (the window
// drops out, new tiles fall in, won lines vanish and the tiles above fall into the gaps until a
// fall brings no win), the free spins, the game's start and end, and the records.
class VS_Main : public Component {
public:
    using SymbolType = medal::SymbolType;
    static constexpr int BASIS_BET = SlotTables::BASIS_BET;
    // The pool must offer a tile for all 30 cells while the 15 of the window are still leaving.
    // A lattice of glowing lines, `columns` by `rows` cells of `cell` pixels: twice what the
    // window shows each way, so that scrolling by half the texture comes back to the start.
    static Bitmap LatticeTexture(int cell, int columns, int rows);
    static constexpr int MIN_POOL = SlotTables::ROWS * SlotTables::COLUMNS + SlotTables::VIEW_ROWS * SlotTables::COLUMNS;

    static constexpr const auto& odds = SlotTables::odds;
    std::array<std::array<VS_Symbol*, SlotTables::COLUMNS>, SlotTables::ROWS> reelSymbols{};  // [row][column]
    std::vector<VS_Symbol*> symbols;  // the pool; a tile whose object is inactive is free
    VS_LineMain* lineMain = nullptr;
    VS_UI* vs_UI = nullptr;
    VS_AutoPlay* vs_AutoPlay = nullptr;
    VS_RewardAd* vs_RewardAd = nullptr;
    RankingUploader* rankingUploader = nullptr;  // puts a game of 30 stakes or more into the ranking
    Image* latticeImage = nullptr;  // the window's lattice: its glow follows the board colour option
    Bitmap latticeTexture;          // twice the lattice shown each way, so its scroll wraps
    RoutineHandle colorAnimation;   // the lattice colour cycle, run during free spins only
    Vec2 scrollOffset{0.0f};        // the lattice's offset in windows; its y follows the running time
    int betLV = 1;
    int totalWin = 0;
    int freeSpinWinValue = 0;
    int freeSpinLeft = 0;
    bool freeSpinFlag = false;
    bool gameFlag = false;

    // What the scene has played, for the autoplay report, and the fewest free tiles seen.
    SlotTally tally;
    int poolMinFree = 1 << 30;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    SymbolType wildSymbol() const { return engine_->wildSymbol; }
    SlotEngine& engine() { return *engine_; }

    // The paid start shared by the start button and the auto-play count buttons (count > 0):
    // refused while a game runs or when the wallet cannot pay the stake.
    bool PaidGameStart(int autoPlayCount = 0);

    Routine<> GameStart();
    Routine<> ActivationSymbol();
    Routine<> Fall();
    Routine<> LineCheck();
    Routine<> GameEnd(bool isFreeSpinEnd);
    Routine<> ColorAnimation();
    VS_Symbol* GetInvalidSymbol();
    bool GetAllMoveStop() const;

    // The game effects of the free-spin screens.
    void FreeSpinAward();
    void FreeSpinStart();
    void FreeSpinEnd();
    // The app closes during a game: the stake is gone, the win so far is paid.
    void SettleOnQuit();

private:
    Routine<> SceneStart();
    std::span<const float> CurrentWeights() const;
    void PlaceNewTiles(const std::vector<SlotEngine::CellPos>& cells);
    void RemoveRowsAbove();
    void TakeStake();
    void SetLatticeHue(float hue);

    GameSlotRandom random_;
    std::unique_ptr<SlotEngine> engine_;
};

}  // namespace medal
