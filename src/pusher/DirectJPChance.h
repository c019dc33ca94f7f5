#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace medal {

class GameObject;
class Image;
class PusherMain;
class Transform;

// The saved queue of direct jackpot tickets, won on the slot and from treasure bonuses, shown as
// a column of pulsing icons. The director redeems the oldest ticket whenever it is free and the
// hopper idle; the ticket leaves the saved queue before its chance starts, so a chance cut short
// by the end of the app does not come back.
class DirectJPChance : public Component {
public:
    enum class JPC_Type { JPC = 0, SJPC = 1, PMJPC = 2 };
    static constexpr float ICON_STEP = 70.0f;      // design units between two icons
    static constexpr float ICON_BOTTOM = -140.0f;  // the oldest icon's place
    static constexpr int EFFECT_LIMIT = 5;         // tickets beyond this get no add effect

    std::array<Sprite, 3> iconSprites{};
    PusherMain* pusherMain = nullptr;
    // Flashes over the column: a ring that bursts where a ticket was added or redeemed.
    Image* addEffect = nullptr;
    Image* removeEffect = nullptr;
    std::vector<Transform*> iconList;

    static const char* TypeText(int type);

    void AddJackpotChance(JPC_Type type);
    void StartGotoJackpotChance();

    void Start() override;

private:
    Routine<> GotoJackpotChance();
    Transform& MakeIcon(int type, int place);
    static void Flash(Image& effect, const Vec3& at);
};

}  // namespace medal
