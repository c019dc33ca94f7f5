#pragma once
#include <array>

#include "platform/Component.h"
#include "pusher/jackpot/JPCOdds.h"

namespace medal {

class CanvasGroup;
class JPCMain;
class JPCTrigger;
class Text;
class TextEffect;

// The Orvel chance: up to three levels on the jackpot chance's ring, each pocket with one prize
// per level: 100, 200 or 300 medals, Next (one level up, the ball shot again) or the Orvel
// jackpot of 5000 medals. The first medal or jackpot pocket ends it.
class OrvelChance : public Component {
public:
    using Odds = OrvelOdds;
    static constexpr int LEVELS = 3;
    static constexpr int JACKPOT = 5000;

    JPCMain* jpcMain = nullptr;
    CanvasGroup* orvelAnchorGroup = nullptr;
    TextEffect* nextChallengeText = nullptr;
    Text* levelText = nullptr;  // on the display: the level the ring's labels are for

    // Refuses a ring on which some level has nothing but Next: that level could never end.
    template <std::size_t N>
    static void CheckLevels(const std::array<JPCTrigger*, N>& pockets);

    Routine<> MedalTrigger(Odds odds);
    Routine<> NextTrigger();
    Routine<> JPTrigger();
    // Writes the level of the jackpot chance's lotteryType on the display.
    void ShowLevel();

private:
    static void RefuseLevel(int level);
    static bool EndsLevel(const JPCTrigger& pocket, int level);
};

template <std::size_t N>
void OrvelChance::CheckLevels(const std::array<JPCTrigger*, N>& pockets) {
    for (int level = 0; level < LEVELS; ++level) {
        bool ends = false;
        for (const JPCTrigger* pocket : pockets) ends = ends || EndsLevel(*pocket, level);
        if (!ends) RefuseLevel(level);
    }
}

}  // namespace medal
