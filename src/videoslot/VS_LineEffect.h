#pragma once
#include "platform/Component.h"
#include "videoslot/PayLine.h"

namespace medal {

class GameObject;

// One pay line: the rows it takes and the line drawn across the window while it is shown as won.
class VS_LineEffect : public Component {
public:
    GameObject* lineRenderer = nullptr;  // the drawn line, hidden unless the line has won
    PayLine linePos_y{1, 1, 1, 1, 1};
};

}  // namespace medal
