#pragma once
#include <array>

#include "platform/Math.h"
#include "platform/tween/AnimationCurve.h"
#include "videoslot/PayLine.h"
#include "videoslot/SymbolType.h"

namespace medal {

// The pay lines, row per column (0 at the bottom). Fifteen lines, the last a zigzag chosen so
// that the base game, cascades and free spins included, returns 95 % of stakes (measured by
// bench_VideoSlotBench: 95.0 % with a standard error of 0.2 points over 10^7 games).
inline constexpr std::array<PayLine, 15> kPayLines{{
    {1, 1, 1, 1, 1},
    {2, 2, 2, 2, 2},
    {0, 0, 0, 0, 0},
    {2, 1, 0, 1, 2},
    {0, 1, 2, 1, 0},
    {2, 2, 1, 2, 2},
    {0, 0, 1, 0, 0},
    {1, 0, 0, 0, 1},
    {1, 2, 2, 2, 1},
    {2, 1, 1, 1, 2},
    {0, 1, 1, 1, 0},
    {1, 2, 1, 0, 1},
    {1, 0, 1, 2, 1},
    {2, 1, 2, 1, 2},
    {1, 1, 2, 0, 1},
}};

// A symbol's picture: the tile's face colour and the mark drawn on it.
struct SymbolLook {
    Color face;
    const char* mark;
    Color markColor;
};

struct ButtonSpec {
    const char* name;
    const char* label;
    Vec2 position;
    Vec2 size;
    Color color;
    int value = 0;  // the bet step or the number of auto-play games it passes
};

// The video slot's screen, in design units (720 x 1280, positions from the screen's centre).
struct SlotLayout {
    Color background{0.07f, 0.04f, 0.12f, 1.0f};
    // The window of 5 x 3 tiles; rows 3 to 5 lie above it and are clipped.
    Vec2 windowPosition{0.0f, 130.0f};
    Vec2 windowSize{590.0f, 346.0f};  // three rows of tiles and no more: row 3 starts 4 units above
    float latticeBorder = 14.0f;
    Color latticeTint{0.35f, 0.35f, 0.35f, 1.0f};
    int latticeCellPixels = 16;
    int latticeColumns = 16;  // cells of the lattice in view
    int latticeRows = 10;
    Color windowShade{0.0f, 0.0f, 0.02f, 0.55f};  // over the lattice inside the window
    float cellPitch = 115.0f;
    Vec2 tileSize{108.0f, 108.0f};
    float markSize = 46.0f;
    float wildCaptionSize = 22.0f;
    std::array<SymbolLook, SYMBOL_TYPE_COUNT> symbolLooks{{
        {{1.0f, 0.35f, 0.45f, 1.0f}, "♥", {0.6f, 0.0f, 0.1f, 1.0f}},      // cherry
        {{1.0f, 0.95f, 0.35f, 1.0f}, "●", {0.75f, 0.6f, 0.0f, 1.0f}},     // lemon
        {{0.75f, 0.45f, 1.0f, 1.0f}, "♣", {0.35f, 0.05f, 0.55f, 1.0f}},   // plum
        {{0.45f, 1.0f, 0.5f, 1.0f}, "▲", {0.9f, 0.1f, 0.2f, 1.0f}},       // watermelon
        {{1.0f, 0.8f, 0.3f, 1.0f}, "♪", {0.5f, 0.3f, 0.0f, 1.0f}},        // bell
        {{0.85f, 0.85f, 0.9f, 1.0f}, "BAR", {0.1f, 0.1f, 0.15f, 1.0f}},   // bar
        {{1.0f, 0.5f, 0.2f, 1.0f}, "7", {0.7f, 0.0f, 0.0f, 1.0f}},        // seven
        {{0.5f, 0.9f, 1.0f, 1.0f}, "◆", {0.0f, 0.35f, 0.8f, 1.0f}},       // diamond
        {{1.0f, 1.0f, 1.0f, 1.0f}, "WILD", {0.85f, 0.2f, 0.6f, 1.0f}},    // wild
        {{1.0f, 0.9f, 0.2f, 1.0f}, "★", {0.9f, 0.2f, 0.0f, 1.0f}},        // scatter
    }};
    int poolSize = 48;
    float lineDotSize = 9.0f;
    int lineDotsPerColumn = 6;
    std::array<Color, 5> lineColors{{{1.0f, 0.2f, 0.2f, 0.9f},
                                     {0.2f, 1.0f, 0.3f, 0.9f},
                                     {0.3f, 0.5f, 1.0f, 0.9f},
                                     {1.0f, 0.9f, 0.2f, 0.9f},
                                     {1.0f, 0.4f, 1.0f, 0.9f}}};

    Vec2 titlePosition{0.0f, 430.0f};
    Vec2 freeSpinsLeftPosition{0.0f, 360.0f};
    Vec2 totalBetPosition{-160.0f, -95.0f};
    Vec2 totalWinPosition{160.0f, -95.0f};
    Vec2 statusSize{300.0f, 50.0f};
    float statusFontSize = 32.0f;
    Vec2 rewardCountPosition{90.0f, -525.0f};  // beside the offer button, above the menu banner
    Vec2 notMedalPosition{0.0f, -160.0f};

    Vec2 betControlPosition{0.0f, -260.0f};
    Vec2 selectBetSize{200.0f, 100.0f};
    std::array<ButtonSpec, 4> betButtons{{
        {"BetDown10Button", "-10", {-270.0f, 0.0f}, {100.0f, 80.0f}, {0.3f, 0.3f, 0.6f, 1.0f}, -10},
        {"BetDownButton", "-1", {-160.0f, 0.0f}, {100.0f, 80.0f}, {0.3f, 0.3f, 0.6f, 1.0f}, -1},
        {"BetUpButton", "+1", {160.0f, 0.0f}, {100.0f, 80.0f}, {0.6f, 0.3f, 0.3f, 1.0f}, 1},
        {"BetUp10Button", "+10", {270.0f, 0.0f}, {100.0f, 80.0f}, {0.6f, 0.3f, 0.3f, 1.0f}, 10},
    }};
    ButtonSpec startButton{"GameStartButton", "SPIN", {0.0f, -420.0f}, {260.0f, 130.0f}, {0.85f, 0.2f, 0.15f, 1.0f}};
    ButtonSpec autoButton{"AutoPlayButton", "AUTO", {250.0f, -420.0f}, {160.0f, 90.0f}, {0.2f, 0.5f, 0.3f, 1.0f}};
    ButtonSpec infoButton{"InformationButton", "INFO", {-250.0f, -420.0f}, {160.0f, 90.0f}, {0.25f, 0.35f, 0.55f, 1.0f}};
    ButtonSpec rankingButton{"RankingButton", "RANK", {-290.0f, 430.0f}, {100.0f, 80.0f}, {0.55f, 0.35f, 0.15f, 1.0f}};
    ButtonSpec helpButton{"HelpButton", "?", {300.0f, 430.0f}, {80.0f, 80.0f}, {0.25f, 0.35f, 0.55f, 1.0f}};
    float helpContentHeight = 900.0f;
    const char* helpTitle = "ビデオスロットの遊び方";
    const char* helpText =
        "1ゲームはBET(ベットレベル×20枚)。\n"
        "SPINで絵柄が落ち、15本のラインを左から判定します。\n"
        "左端から3つ以上そろうと配当。WILDはスキャッター以外の絵柄の代わりになります。\n"
        "そろった絵柄は消え、上の絵柄が落ちて連鎖します。\n"
        "連鎖が止まった時にスキャッター(★)が3つ以上でフリースピン獲得。\n"
        "3つで5回、1つ増えるごとに2回追加。\n"
        "フリースピン中はエクストラWILDの絵柄もWILDになります。\n"
        "配当はゲームの最後にまとめて払い出されます。\n"
        "AUTOで回数を選ぶと自動で続けて遊べます。\n"
        "INFOで現在のBETでの配当表を見られます。";
    ButtonSpec adButton{"RewardAdButton", "スキャッター\n出現率UP", {-250.0f, -520.0f}, {200.0f, 80.0f},
                        {0.8f, 0.55f, 0.1f, 1.0f}};
    std::array<ButtonSpec, 4> autoCountButtons{{
        {"AutoPlay10Button", "10", {-120.0f, 0.0f}, {76.0f, 90.0f}, {0.2f, 0.5f, 0.3f, 1.0f}, 10},
        {"AutoPlay25Button", "25", {-40.0f, 0.0f}, {76.0f, 90.0f}, {0.2f, 0.5f, 0.3f, 1.0f}, 25},
        {"AutoPlay50Button", "50", {40.0f, 0.0f}, {76.0f, 90.0f}, {0.2f, 0.5f, 0.3f, 1.0f}, 50},
        {"AutoPlay100Button", "100", {120.0f, 0.0f}, {76.0f, 90.0f}, {0.2f, 0.5f, 0.3f, 1.0f}, 100},
    }};
    Vec2 autoCountPosition{0.0f, -420.0f};  // in the start button's place, between INFO and AUTO
    Vec2 autoPanelPosition{0.0f, -260.0f};
    ButtonSpec autoStopButton{"AutoPlayStopButton", "STOP", {170.0f, 0.0f}, {150.0f, 80.0f}, {0.7f, 0.2f, 0.2f, 1.0f}};

    Vec2 winTextPosition{0.0f, 0.0f};
    float winFontSize = 90.0f;
    Vec2 bigWinTitlePosition{0.0f, 330.0f};
    float bigWinTitleSize = 80.0f;
    float bigWinValueSize = 110.0f;
    Color bigWinBack{0.9f, 0.6f, 0.1f, 0.35f};
    Color medalColor{1.0f, 0.85f, 0.2f, 1.0f};
    float medalSize = 64.0f;
    int medalPixels = 64;
    std::array<Vec2, 12> medalPositions{{{-300, 500}, {-180, 420}, {-60, 540}, {60, 460}, {180, 520}, {300, 430},
                                         {-280, -250}, {-150, -330}, {-20, -280}, {110, -350}, {240, -270}, {320, -360}}};

    Vec2 panelSize{640.0f, 760.0f};
    Color panelColor{0.12f, 0.05f, 0.25f, 0.95f};
    Vec2 getFreeSpinsTextPosition{0.0f, 190.0f};
    Vec2 extraWildWindowPosition{0.0f, -60.0f};
    Vec2 extraWildWindowSize{175.0f, 175.0f};
    Vec2 stripPictureSize{160.0f, 160.0f};
    // The strip's settle: quick, a little past the middle, then back onto the extra wild.
    std::array<Keyframe, 3> stripSettleKeys{{{0.0f, 0.0f, 0.0f, 2.2f}, {0.75f, 1.04f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}};
    Vec2 panelButtonPosition{0.0f, -270.0f};
    Vec2 panelButtonSize{300.0f, 110.0f};
    Vec2 endWinValuePosition{0.0f, 20.0f};

    Vec2 infoWindowSize{620.0f, 820.0f};
    float infoRowHeight = 80.0f;
    Vec2 rewardWindowSize{560.0f, 420.0f};
};
inline constexpr SlotLayout kSlotLayout{};

}  // namespace medal
