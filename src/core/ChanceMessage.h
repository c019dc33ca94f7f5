#pragma once
#include <array>
#include <string_view>

#include "platform/Singleton.h"

namespace medal {

class TextEffect;

// The large animated banner that announces a chance, in the pusher and in the side games (so it
// lives in the layer every game may use): three text layers stacked on one another (the banner
// and two decorative layers behind it), which always show the same words. It takes itself away
// a while after the words are in place.
class ChanceMessage : public Singleton<ChanceMessage> {
public:
    enum class MessageType {
        ClunChance = 0,
        JPChance = 1,
        SJPChance = 2,
        PJPChance = 3,
        PremiumChance = 4,
        BingoChance = 5,
        OrvelChance = 6,
        TreasureChance = 7,
        RedBonusChance = 8,
        BlueBonusChance = 9,
        RushChance = 10,
        Count = 11,
    };

    static constexpr float HOLD_SECONDS = 1.5f;  // the banner stays whole this long, then goes

    TextEffect* mainText = nullptr;
    TextEffect* sabText1 = nullptr;
    TextEffect* sabText2 = nullptr;

    static std::string_view MessageText(MessageType type);

    void ShowMessage(MessageType type);

private:
    Routine<> HideAnimation();
    std::array<TextEffect*, 3> Layers() const { return {mainText, sabText1, sabText2}; }

    RoutineHandle hide_;
};

}  // namespace medal
