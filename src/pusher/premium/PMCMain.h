#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace medal {

class Camera;
class PMCTrigger;
class PusherMain;
class Rigidbody;
class StuckBallRescue;
class TextEffect;

// The premium chance: two rocking plates, one above the other, with holes. A lottery ball is
// dropped on the first plate; its holes pay medals, lead into the premium or super jackpot
// chance, or are Next holes through which the ball drops onto the second plate.
class PMCMain : public Component {
public:
    enum class Odds { Next = 0, PMJPC = 1, SJPC = 2, _50 = 3, _75 = 4, _100 = 5 };
    static constexpr std::size_t KINDS = 6;

    std::vector<PMCTrigger*> pmcTriggers;
    PusherMain* pusherMain = nullptr;
    Rigidbody* fieldBody1 = nullptr;
    Rigidbody* fieldBody2 = nullptr;
    Rigidbody* ballBody = nullptr;
    StuckBallRescue* rescue = nullptr;  // serves the ball again when it jumps off or lies still
    Vec3 secondStartPos{0.0f};
    TextEffect* winupText = nullptr;
    Camera* mainCamera = nullptr;       // the hole labels are placed over the holes it sees
    Vec3 startPos{0.0f};
    float field1Rot = 0.0f;
    float field2Rot_X = 0.0f;
    float field2Rot_Z = 0.0f;
    bool lotteryFlag = false;

    static int Medals(Odds odds);

    Routine<> LotteryStart();
    // A hole took the ball while the lottery runs.
    void PocketIn(PMCTrigger& pocket);
    // Deactivates the ball at rest at the first drop point.
    void ResetBall();

    void Start() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void TiltPlates(float plate1Z);
    void SetPlatesInPlay(bool inPlay);
    void ReopenPockets();
    Routine<> NextOutcome();
    Routine<> MedalOutcome(Odds odds);
    Routine<> JackpotOutcome(Odds odds);

    bool phasesDrawn_ = false;
};

}  // namespace medal
