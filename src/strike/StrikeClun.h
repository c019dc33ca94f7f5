#pragma once
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ObjectHandle.h"
#include "strike/StrikeOdds.h"

namespace medal {

class BoxCollider;
class Camera;
class ParticleEmitter;
class Rigidbody;
class StrikeClunTrigger;
class StrikeMain;
struct Collision;

// One of the strike board's two clun dishes (red or blue) with its switch: a ball that touches the
// switch is taken out of play, the camera flies to the dish, the ball drops onto the turning dish
// and the pocket it lands in gives its outcome; then the ball is put back at the launch position.
// Only one ball is in a clun at a time, over both cluns.
class StrikeClun : public Component {
public:
    std::vector<StrikeClunTrigger*> clunTriggers;
    StrikeMain* strikeMain = nullptr;
    Rigidbody* clunBody = nullptr;
    BoxCollider* switchCollider = nullptr;
    ParticleEmitter* switchEffect = nullptr;
    ParticleEmitter* bonusEffect = nullptr;
    BonusType bonusType = BonusType::Red;
    ObjectHandle useLotteryBallBody;
    Vec3 rotDirection{0.0f, 60.0f, 0.0f};
    Quat rot = kIdentityRotation;
    float timeout = 0.0f;
    Camera* mainCamera = nullptr;
    Vec3 cameraAt{0.0f};      // where the camera looks at this dish from
    Vec3 cameraEuler{0.0f};
    Vec3 boardCameraAt{0.0f};  // and back to the board
    Vec3 boardCameraEuler{0.0f};
    int ballLayer = 0;        // the board's layer and the clun's, which the ball moves between
    int clunLayer = 0;

    static constexpr float STUCK_SECONDS = 40.0f;
    static bool ClunFlag() { return clunFlag; }
    // A new visit to the scene starts with no clun busy.
    static void ResetClunFlag() { clunFlag = false; }

    void OddsTextChange();
    Routine<> PocketTrigger(ClunOdds odds);
    Routine<> GoToClun();

    void FixedUpdate() override;
    void OnCollisionStay(const Collision& collision) override;

private:
    Routine<> MoveCamera(const Vec3& at, const Vec3& euler);

    static inline bool clunFlag = false;
};

}  // namespace medal
