#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class Transform;

// Moves the overcome game's camera between its three stages.
class OG_CameraMove : public Component {
public:
    enum class CameraPosType : int { _1stStage = 0, _2ndStage = 1, _3rdStage = 2 };
    static constexpr float MOVE_SECONDS = 2.0f;

    std::array<Transform*, 3> targetPositions{};  // scene markers
    CameraPosType currentPosType = CameraPosType::_1stStage;

    void CameraMove(CameraPosType type);
};

}  // namespace medal
