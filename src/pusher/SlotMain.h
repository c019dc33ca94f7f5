#pragma once
#include <array>

#include "platform/Component.h"
#include "pusher/SlotLottery.h"

namespace medal {

class CanvasGroup;
class PusherMain;
class SlotStock;
class TextEffect;

// The centre slot: spins one stock at a time, draws its three stop symbols before the reels
// move, animates them and pays three of a kind into what the hopper owes, or opens fever mode,
// a direct jackpot ticket or the treasure chance.
class SlotMain : public Component {
public:
    using PictureType = SlotReel::PictureType;

    static constexpr std::array<int, 5> ODDS = {15, 30, 50, 75, 100};       // by stock level 1..5
    static constexpr std::array<int, 5> FEVER_ODDS = {5, 10, 15, 20, 25};

    std::array<SlotReel*, 3> slotReels{};  // left, middle, right
    PusherMain* pusherMain = nullptr;
    SlotStock* slotStock = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    TextEffect* medalWinText = nullptr;
    WaitCondition reelStopWait{[] { return true; }, true};
    int oddsLv = 1;
    int odds = 0;
    int ballValue = 2;
    float magnification = 1.0f;

    // The edge-angle factor shared by the slot, the premium gauge and the treasure chance.
    static float Magnification(int edgeAngle);
    static int BallValue(int edgeAngle);
    static int Odds(int level, bool fever);
    // What three of `symbol` pay in medals at these odds (0 for the symbols that pay otherwise).
    static int MedalPrize(PictureType symbol, int odds);

    Routine<> StartSlot();
    void ShowObject(bool flag);
    void MedalWinAnimationPlay(int value);
    void BallWinAnimationPlay();

    void Start() override;

private:
    // Returns true when the symbol hands the table on to an event that clears eventFlag itself.
    bool Pay(PictureType symbol);
    void ShowWin(std::string_view text);
};

}  // namespace medal
