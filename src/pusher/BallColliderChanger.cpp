#include "pusher/BallColliderChanger.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "pusher/BallRotate.h"

namespace medal {

void BallColliderChanger::UseTableShape(GameObject& ball) {
    // The new shape first: a body left without any collider for a moment drops out of the
    // physics world and does not come back when a collider is enabled again.
    BallRotate& roll = *ball.GetComponent<BallRotate>();
    roll.tableShape->SetActive(true);
    roll.sphereCollider->SetEnabled(false);
}

void BallColliderChanger::OnTriggerExit(Collider& other) {
    if (other.gameObject().CompareTag("FieldBall")) UseTableShape(other.gameObject());
}

}  // namespace medal
