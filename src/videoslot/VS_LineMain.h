#pragma once
#include <vector>

#include "platform/Component.h"
#include "videoslot/HitLine.h"

namespace medal {

class VS_LineEffect;
class VS_Main;

// Reads the pay lines after every fall, marks the winning tiles, gives the win in medals, and
// shows and hides the won lines.
class VS_LineMain : public Component {
public:
    std::vector<VS_LineEffect*> lineEffects;  // a line's number is its index here
    VS_Main* vs_Main = nullptr;
    std::vector<HitLine> hitLineList;         // the winning lines of the last check

    void HitLineCheck();
    int GetWinValue();
    Routine<> ShowHitLine();
    void HideHitLine();
};

}  // namespace medal
