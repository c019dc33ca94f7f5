#pragma once
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectHandle.h"

namespace medal {

class Collider;
class GameObject;

// A pocket of a lottery's dish or ring: a trigger collider on a child of the turning body, so it
// turns with it and stays a trigger. It reports a ball of `ballTag` dropping in (once per entry)
// and coming to rest in it: in the pocket and, in the pocket's own axes, within `restDrift` of one
// place for `restSeconds`. A dish whose rate is drawn afresh every step rattles a ball that lies
// still in its pocket, so rest is told by where the ball stays, not by its speed in one step. A pocket is closed by activating `closeBallObj`, a solid child of
// the same body that sits in the pocket and blocks it; that works while the body turns.
class PocketSensor : public Component {
public:
    int pocketNo = 0;
    std::string ballTag = "LotteryBall";
    GameObject* closeBallObj = nullptr;
    float restDrift = 0.01f;   // length
    float restSeconds = 0.5f;
    // Called from the physics step's trigger events.
    std::function<void(PocketSensor&, GameObject& ball)> onEnter;
    std::function<void(PocketSensor&, GameObject& ball)> onRest;

    void SetClosed(bool closed);
    bool closed() const;
    // The ball inside now, if any. A ball put away leaves without an exit, so it must be in play.
    GameObject* holding() const;
    int enters() const { return enters_; }

    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    // Where the ball is in the pocket's own axes, however the body turns.
    Vec3 InPocket(const GameObject& ball) const;

    ObjectHandle ball_;
    Vec3 restingAt_{0.0f};  // in the pocket's axes, where the ball has stayed for still_ seconds
    float still_ = 0.0f;
    bool rested_ = false;
    int enters_ = 0;
};

}  // namespace medal
