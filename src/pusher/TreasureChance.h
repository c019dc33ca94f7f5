#pragma once
#include "platform/Component.h"

namespace medal {

class CanvasGroup;
class Image;
class PusherMain;
class Text;
class TextEffect;

// The treasure chance: 181 s of pusher play in which every checker medal fills a gauge, and a
// full gauge draws a bonus (medals, balls or a direct jackpot ticket). Its state outlives the
// scene for the life of the app and is never saved; the clock runs only at the table and while
// no jackpot is paid.
class TreasureChance : public Component {
public:
    static constexpr float GAUGE_MAX = 10.0f;
    static constexpr float TIME_LIMIT = 181.0f;

    // One draw of [0, 100): what a full gauge gives.
    enum class Bonus { Medal10, Medal20, Medal30, Ball, JPC, SJPC, PMJPC };

    static inline float gauge = 0.0f;
    static inline float timeLimit = 0.0f;
    static inline bool treasureFlag = false;

    PusherMain* pusherMain = nullptr;
    CanvasGroup* gaugeAnchorGroup = nullptr;
    CanvasGroup* bonusGroup = nullptr;
    Image* gaugeImage = nullptr;
    Text* bonusText = nullptr;
    Text* timeText = nullptr;
    TextEffect* infoText = nullptr;
    float magnification = 1.0f;
    int bonusCount = 0;  // bonuses drawn in this visit

    static bool GetFlag() { return treasureFlag; }
    // The bonus of a draw r in [0, 100); a ticket's kind comes from a second draw `kind` in [0, 3).
    static Bonus BonusFor(int r, int kind);

    void StartTreasureChance();
    void GaugeUp();

    void Start() override;
    void Update() override;

private:
    Routine<> _StartTresureChance();
    Routine<> GetBonus();
    Routine<> EndChance();
    void ShowTime();
};

}  // namespace medal
