#pragma once
#include "platform/Component.h"

namespace medal {

class GameObject;
class Text;
class VS_Main;

// Plays a chosen number of paid games in a row while the wallet can pay for them.
class VS_AutoPlay : public Component {
public:
    VS_Main* vs_Main = nullptr;
    GameObject* autoPlayAnchorObj = nullptr;        // the running panel: games left and stop
    GameObject* autoPlayButtonAnchorObj = nullptr;  // the count buttons
    GameObject* gameStartButtonObj = nullptr;       // swapped with the count buttons
    Text* autoPlayCountText = nullptr;
    int autoPlayCount = 0;  // games still to start
    bool isAutoPlay = false;

    void AutoPlayButtonPush();
    void AutoPlayCountButtonPush(int value);
    void AutoPlayStopButtonPush();

    // Used by the director: before the first game's stake, at every paid spin, and when auto
    // play ends or a free-spin award stops it.
    void Begin(int count);
    void ShowPanel();
    void CountOneGame();
    void Stop();
};

}  // namespace medal
