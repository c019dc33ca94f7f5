/*
 * Turns the edges about their local x axis once, in Start, from the saved option.
 */
#include "pusher/EdgeAngle.h"

#include "core/SaveLoad.h"
#include "platform/Transform.h"

namespace medal {

void EdgeAngle::Start() {
    const float angle = static_cast<float>(SaveLoad::I()->optionData.edgeAngle);
    leftRightEdgeTF->SetLocalEulerAngles({angle, 0.0f, 0.0f});
}

}  // namespace medal
