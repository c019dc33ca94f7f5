#include "strike/Bumper.h"

#include <array>

#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tween/TweenManager.h"
#include "strike/StrikeClun.h"
#include "strike/StrikeMain.h"

namespace medal {

namespace {
// Consecutive hits of one bumper: yellow, green, blue, magenta, red, and round again.
constexpr std::array<Color, 5> kHitColors{Color{1.0f, 0.92f, 0.016f, 1.0f}, Color{0.0f, 1.0f, 0.0f, 1.0f},
                                          Color{0.0f, 0.0f, 1.0f, 1.0f}, Color{1.0f, 0.0f, 1.0f, 1.0f},
                                          Color{1.0f, 0.0f, 0.0f, 1.0f}};
constexpr float kSwell = 0.25f;  // share of its size a hit bumper swells by
constexpr float kSwellSeconds = 0.25f;
constexpr float kGlow = 0.8f;
}  // namespace

void Bumper::OnCollisionEnter(const Collision& collision) {
    if (StrikeClun::ClunFlag() || !collision.collider.CompareTag("LotteryBall")) return;
    if (Rigidbody* ball = collision.collider.attachedRigidbody()) {
        Vec3 away = ball->position() - transform().position();
        // Kicked in the board's plane: a kick off its face would lift the ball off the board.
        away = away - transform().up() * glm::dot(away, transform().up());
        if (glm::length(away) > 0.0f) ball->AddForce(glm::normalize(away) * KICK_SPEED, ForceMode::VelocityChange);
    }
    Scaling();
    strikeMain->timeOut = 0.0f;
    strikeMain->SegmentHit(collision.collider.bodyObject());
    strikeMain->BumperHitCountUP();
    SoundManager::I()->SE_Play(strikeMain->bumperHitCount > StrikeMain::BONUS_ROUTE_HITS ? SE_Code::バンパー2 : SE_Code::ボール弾き,
                               1.0f);
    const Color& color = kHitColors[static_cast<std::size_t>(colorNo)];
    meshRenderer->material->baseColor = color;
    meshRenderer->material->emissionColor = Color{color.r * kGlow, color.g * kGlow, color.b * kGlow, 1.0f};
    colorNo = (colorNo + 1) % static_cast<int>(kHitColors.size());
}

void Bumper::Scaling() {
    TweenManager& tweens = TweenManager::I();
    tweens.Kill(meshAnim);
    meshAnim->localScale = Vec3{1.0f};
    tweens.PunchScale(*meshAnim, Vec3{kSwell}, kSwellSeconds, 4);
}

}  // namespace medal
