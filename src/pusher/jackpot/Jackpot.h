#pragma once
#include <array>

#include "core/records/JPType.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/RoutineScheduler.h"

namespace medal {

class CameraController;
class CanvasGroup;
class ParticleEmitter;
class PusherMain;
class Text;
class TextEffect;
class Transform;

// The payout of a won jackpot: the jackpot hopper tilts over the back of the table and pours the
// medals two at a time at the interval the player chose, under the payout overlay, while the
// field frame runs through the colours and fireworks go off. The pending jackpot is part of the
// saved table, so a payout that the end of the app cut short pours the rest at the next start.
class Jackpot : public Component {
public:
    static constexpr int MAX_DIGITS = 5;  // covers every jackpot, 99,999 at most

    PusherMain* pusherMain = nullptr;
    CameraController* cameraController = nullptr;
    Transform* jpHopperObj = nullptr;
    Transform* createPos = nullptr;
    CanvasGroup* canvasGroup = nullptr;
    ParticleEmitter* fireWorkEffect = nullptr;
    Text* payoutText = nullptr;
    TextEffect* jpText = nullptr;
    TextEffect* jpValueText = nullptr;
    TextEffect* toBeContinuedText = nullptr;
    Vec3 randomPosition{0.0f};
    RoutineHandle colorEnumerator;
    RoutineHandle effectEnumerator;
    RoutineHandle soundEnumerator;

    // Decides a won jackpot in one step, before any animation: the pending jackpot is set and
    // the records saved with it, so an end of the app from here on pays it at the next start.
    // The winning chance has already reset its pool and raised its counters.
    static void Commit(PusherMain& main, JPType type, int value);

    // Pours the pending jackpot (what is left of it, after a restart).
    void StartPayout();
    bool paying() const { return paying_; }

    void Start() override;

private:
    Routine<> Payout();
    Routine<> ColorAnimation();
    Routine<> FireWork();
    Routine<> PayoutSound();
    void PourStep();

    std::array<int, MAX_DIGITS> digits_{};
    bool paying_ = false;
    double startedAt_ = 0.0;
};

}  // namespace medal
