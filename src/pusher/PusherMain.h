#pragma once
#include <array>
#include <functional>

#include "core/SoundCode.h"
#include "platform/Component.h"
#include "platform/Routine.h"
#include "pusher/TableLedger.h"
#include "pusher/TableTally.h"

namespace medal {

class CameraController;
class ClunChance;
class ClunStep;
class DirectJPChance;
class FeverMode;
class JPCMain;
class JPChanceUI;
class Jackpot;
class PMCGauge;
struct PusherData;
class PMCMain;
class PMJPCMain;
class SJPCMain;
class SlotMain;
class TreasureChance;

// The director of the pusher scene. Every frame it starts at most one of the table's events, in
// a fixed priority, and hands the table to it through eventFlag; the event clears the flag at
// its own end. It holds the references through which the table's parts reach one another and
// the cached waits they all share.
class PusherMain : public Component {
public:
    // The table's events, in the order of priority in which the dispatcher tries them.
    enum class TableEvent { RewardedFeverMode, DirectJackpotChance, ClunChance, PremiumChance, Slot, Count };

    // How an event takes the table. `due` says it wants to start; `waitsForHopper` keeps it (and
    // everything below it) waiting while the hopper still owes medals; `start` sets it going.
    // An event not built into this table has no `due` and is never tried.
    struct EventRule {
        std::function<bool()> due;
        bool waitsForHopper = true;
        std::function<void()> start;
    };

    SlotMain* slotMain = nullptr;
    ClunStep* clunStep = nullptr;
    PMCGauge* pmcGauge = nullptr;
    ClunChance* clunChance = nullptr;
    PMCMain* pmcMain = nullptr;
    JPCMain* jpcMain = nullptr;
    SJPCMain* sjpcMain = nullptr;
    PMJPCMain* pmjpcMain = nullptr;
    FeverMode* feverMode = nullptr;
    CameraController* cameraController = nullptr;
    Jackpot* jackpot = nullptr;
    TreasureChance* treasureChance = nullptr;
    DirectJPChance* directJPChance = nullptr;
    JPChanceUI* jpChanceUI = nullptr;

    const WaitSeconds halfWait{0.5f};
    const WaitSeconds oneWait{1.0f};
    const WaitSeconds twoWait{2.0f};
    const WaitSeconds threeWait{3.0f};
    const WaitSeconds fourWait{4.0f};
    const WaitSeconds fiveWait{5.0f};
    const WaitSeconds sixWait{6.0f};
    const WaitSeconds sevenWait{7.0f};
    const WaitSeconds eightWait{8.0f};

    // A fever mode earned by rewarded videos is owed; one for the whole process, never saved.
    static inline bool rewardedFeverMode = false;
    int ballCount = 0;         // field balls on the table
    bool eventFlag = false;    // an event owns the table
    bool lotteryFlag = false;  // a lottery away from the table runs; shooting stops

    // Indexed by TableEvent.
    std::array<EventRule, static_cast<std::size_t>(TableEvent::Count)> eventRules;
    // Medals and balls that came onto the table and left it.
    TableLedger ledger;
    // How often each event happened, and the longest hold of the table.
    TableTally tally;

    // The table's music: the fever tracks while a fever mode runs.
    static BGM_Code TableMusic(const PusherData& pusher);

    EventRule& Rule(TableEvent e) { return eventRules[static_cast<std::size_t>(e)]; }

    // Field balls a ball prize gives.
    int BallPrize() const;
    // A medal prize or a ball prize for the hopper to pay, counted by where it came from.
    void OweMedals(PrizeSource source, int medals);
    void OweBalls(BallSource source, int balls);

    // Scene start: the table's physics step, its music, the rules of its events, and the welcome
    // once the fade is over.
    void Start() override;
    // The dispatcher, then the achievements of the wallet and the play time.
    void Update() override;

private:
    Routine<> Welcome();
    Routine<> GoToClunChance();
    Routine<> GoToPremiumChance();
    void InstallRules();
    void TimeTheHold();

    double heldSeconds_ = 0.0;  // how long the current event has held the table
};

}  // namespace medal
