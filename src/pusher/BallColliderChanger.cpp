#include "pusher/BallColliderChanger.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/SphereCollider.h"

namespace medal {

void BallColliderChanger::UseTableShape(GameObject& ball) {
    // The new shape first: a body left without any collider for a moment drops out of the
    // physics world and does not come back when a collider is enabled again.
    ball.GetComponent<MeshCollider>()->SetEnabled(true);
    ball.GetComponent<SphereCollider>()->SetEnabled(false);
}

void BallColliderChanger::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("FieldBall")) UseTableShape(other.gameObject());
}

}  // namespace medal
