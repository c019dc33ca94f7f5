/*
 * Hands a tagged ball over from its sphere collider to its table shape as it leaves the trigger.
 */
#include "pusher/BallColliderChanger.h"

#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/physics/SphereCollider.h"
#include "pusher/BallRotate.h"

namespace medal {

// The ball must carry a BallRotate with both shapes set.
void BallColliderChanger::UseTableShape(GameObject& ball) {
    BallRotate& roll = *ball.GetComponent<BallRotate>();
    roll.sphereCollider->SetEnabled(false);
    roll.tableShape->SetActive(true);
}

void BallColliderChanger::OnTriggerExit(Collider& other) {
    if (other.CompareTag("FieldBall")) UseTableShape(other.bodyObject());
}

}  // namespace medal
