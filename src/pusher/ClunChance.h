#pragma once
#include <array>

#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class Camera;
class GameObject;
class ClunTrigger;
class PusherMain;
class Rigidbody;
class SJPCStep;
class StuckBallRescue;
class TextEffect;
class TurningDish;

// The clun chance: a dish of eight pockets turning about its vertical axis, now faster, now the
// other way, onto which a lottery ball drops. The pocket it falls into pays medals, reopens the
// pockets and leads into the jackpot chance, or collects a step towards the super jackpot
// chance; in fever mode every clun chance is a round of the fever. The dish's turn, the pockets'
// sensors and the ball's rescue are the engine's lottery parts.
class ClunChance : public Component {
public:
    static constexpr int POCKETS = 8;

    std::array<ClunTrigger*, POCKETS> clunTriggers{};
    PusherMain* pusherMain = nullptr;
    SJPCStep* sJPCStep = nullptr;
    Rigidbody* fieldBody = nullptr;
    GameObject* fieldObj = nullptr;     // the dish and its fence: out of the physics world between chances
    TurningDish* turningDish = nullptr;
    Rigidbody* ballBody = nullptr;
    StuckBallRescue* rescue = nullptr;  // drops the ball again when it lies outside a pocket or jumps off
    TextEffect* winupText = nullptr;
    Camera* mainCamera = nullptr;       // the pocket labels are placed over the pockets it sees
    bool lotteryFlag = false;
    bool sjpcFlag = false;
    bool feverFlag = false;

    Routine<> StartLottery();
    void ResetBall();
    // A pocket took the ball: its outcome runs.
    void PocketIn(ClunTrigger& pocket);
    // Rescues of the ball since the scene started.
    int redrops() const;

    void Start() override;
    void LateUpdate() override;

private:
    bool AllMedalPocketsClosed() const;
    void ShowWin(const char* text, const Color& color, bool superFont);
    Routine<> JackpotOutcome();
    Routine<> MedalOutcome(ClunTrigger& pocket, int medals);
    Routine<> SJPCOutcome();
    Routine<> FeverEndOutcome();
    Routine<> EndLottery();

    bool placed_ = false;  // the dish has had its random angle in this visit
};

}  // namespace medal
