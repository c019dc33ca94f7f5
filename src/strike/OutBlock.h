#pragma once
#include "platform/Component.h"

namespace medal {

class BoxCollider;
class GameObject;
class MeshRenderer;
class ParticleEmitter;
class StrikeMain;
struct Collision;

// One of the 24 breakable blocks that guard the out field: a ball breaks it unless the blocks are
// invincible; a group whose four blocks are all broken brings every block back.
class OutBlock : public Component {
public:
    static constexpr float BREAK_GAP_SECONDS = 0.05f;  // a second contact this soon after a break is ignored
    static constexpr float GROUP_RECOVER_INVINCIBLE = 3.0f;

    StrikeMain* strikeMain = nullptr;
    GameObject* blockObj = nullptr;
    BoxCollider* boxCollider = nullptr;
    ParticleEmitter* effect = nullptr;
    MeshRenderer* meshRenderer = nullptr;
    int groupNo = 0;
    int hp = 1;

    void MaterialChange();
    void ResetBlock();
    // What a ball's contact does; called by the block's own contact events.
    void Hit();
};

// On the block's solid object: hands its contacts to the OutBlock.
class OutBlockContact : public Component {
public:
    OutBlock* outBlock = nullptr;
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionStay(const Collision& collision) override;
};

}  // namespace medal
