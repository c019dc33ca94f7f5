/*
 * Eases the camera over two seconds to the position and rotation of a scene marker, using the
 * stage's enum value as the array index.
 */
#include "overcome/OG_CameraMove.h"

#include "platform/Transform.h"
#include "platform/tween/TweenManager.h"

namespace medal {

void OG_CameraMove::CameraMove(CameraPosType type) {
    const Transform& target = *targetPositions[static_cast<std::size_t>(type)];
    TweenManager& tweens = TweenManager::I();
    tweens.Move(transform(), target.position(), MOVE_SECONDS).SetEase(Ease::OutCubic);
    tweens.Rotate(transform(), target.eulerAngles(), MOVE_SECONDS).SetEase(Ease::OutCubic);
}

}  // namespace medal
