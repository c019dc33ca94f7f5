#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

class CanvasGroup;
class JPCMain;
class Text;
class Transform;

// The gold and the silver jackpot on two plates under the ring: the plate of the jackpot pocket
// nearer the front of the ring is shown large, and the two swap as the ring turns them past
// each other.
class JPCCenterUI : public Component {
public:
    enum class Location { Gold = 0, Silver = 1 };

    JPCMain* jpcMain = nullptr;
    Transform* goldAnchor = nullptr;
    Transform* silverAnchor = nullptr;
    CanvasGroup* jackpotGroup = nullptr;
    Text* goldValueText = nullptr;
    Text* silverValueText = nullptr;
    Location location = Location::Gold;

    void OddsUpdate();
    void Move(const Vec3& goldPos, const Vec3& silverPos, const Vec3& goldScale, const Vec3& silverScale);

    void Update() override;
};

}  // namespace medal
