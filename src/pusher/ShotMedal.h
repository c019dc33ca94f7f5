#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace medal {

class Camera;
class Image;
class PusherMain;

// The launcher: while the shooting area is held it fires a medal every 0.2 s towards the
// touched side of the table, and with auto entry on it fires a burst once per shelf stroke.
// Every medal costs the game rate from the wallet; every fifteenth raises the silver jackpot.
class ShotMedal : public Component {
public:
    static constexpr float SHOT_INTERVAL = 0.2f;  // seconds between two held shots
    static constexpr float TOUCH_DEPTH = 4.0f;    // the touched point is taken this far ahead
    static constexpr float MAX_SIDE = 0.6f;       // sideways launch speed either way
    static constexpr float AUTO_ENTRY_PHASE = 5.5f;  // shelf phase: it has just left the back
    static constexpr int SHOTS_PER_SILVER = 15;
    static constexpr int SILVER_MAX = 9999;

    PusherMain* pusherMain = nullptr;
    Image* shotMedalArea = nullptr;
    Vec3 mousePosition{0.0f, 0.0f, TOUCH_DEPTH};
    Vec3 throwPow{0.0f, 2.0f, 2.75f};
    static inline int shotCount = 0;  // since the last silver-jackpot rise; for the whole process
    float frame = 0.0f;
    int i = 0;
    bool downFlag = false;
    bool isAutoEntry = false;
    Camera* mainCamera = nullptr;

    void PointerDown();
    void PointerUp();
    void Update() override;
    void OnDisable() override;

    // One burst of auto entry.
    Routine<> AutoEntryMedal(int entryValue);

private:
    void Shot();
    void TryAutoEntry();
    bool CanPay() const;
    void Launch(float sideways);
    static float EquallyX(int entryValue, int index);
};

}  // namespace medal
