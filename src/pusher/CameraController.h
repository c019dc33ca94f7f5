#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class CanvasGroup;
class Pusher;
class Transform;

// The one camera of the pusher scene, which glides between fixed viewpoints. Leaving the table
// also freezes it, hides the table's controls, steps physics finer and changes the music;
// coming back undoes all of it.
class CameraController : public Component {
public:
    enum class CameraPositionType {
        Pusher = 0,
        ClunChance = 1,
        JPChance = 2,
        SJPChance_Out = 3,
        SJPChance_In = 4,
        PJPChance = 5,
        PremiumChance1 = 6,
        PremiumChance2 = 7,
        Count = 8,
    };

    static constexpr float MOVE_SECONDS = 2.0f;
    static constexpr float FADE_SECONDS = 1.0f;

    // One marker per viewpoint; a viewpoint without a marker (its lottery is not on this table
    // yet) switches the mode and leaves the camera where it is.
    std::array<Transform*, static_cast<std::size_t>(CameraPositionType::Count)> cameraPositions{};
    Pusher* pusher = nullptr;
    Transform* myTransform = nullptr;
    CanvasGroup* mainScreenGroup = nullptr;
    CanvasGroup* jpValueGroup = nullptr;   // none before the jackpot values are shown
    CanvasGroup* adButtonGroup = nullptr;  // none before the rewarded bonuses exist
    CameraPositionType currentPosType = CameraPositionType::Pusher;

    void CameraMove(CameraPositionType type);
    // Puts the camera at the current viewpoint at once.
    void Move();
    bool atTable() const { return currentPosType == CameraPositionType::Pusher; }

    void Start() override;

private:
    void LeaveTable(CameraPositionType type);
    void BackToTable();
    void PlayMusic(CameraPositionType type);
    static void Fade(CanvasGroup* group, float alpha);
};

}  // namespace medal
