/*
 * Makes the templates for medals and field balls, with sizes and surface values taken from
 * kPieceLayout. Each function builds its mesh once and hands it to the builder lambda, so the
 * pieces share one mesh through a shared_ptr. The lambda runs later, once per piece, and needs a
 * MaterialManager at that time.
 */
#include "pusher/PusherPrefabs.h"

#include "core/MaterialManager.h"
#include "platform/Scene.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "pusher/BallRotate.h"
#include "pusher/PusherLayout.h"

namespace medal {

namespace {
constexpr int kBallRings = 12;     // of the drawn sphere
constexpr int kBallSegments = 20;
}  // namespace

Prefab MedalPrefab() {
    MedalShape shape;
    // The drawn shape and the collider below read the same radius and thickness, so a medal
    // touches where it appears to.
    shape.radius = kPieceLayout.medalRadius;
    shape.thickness = kPieceLayout.medalThickness;
    std::shared_ptr<const Mesh> mesh = MeshFactory::Medal(shape);
    return Prefab{"Medal", [mesh](Scene& scene) -> GameObject& {
                      GameObject& o = scene.CreateObject("Medal");
                      o.tag = "Medal";
                      o.SetActive(false);
                      o.AddComponent<MeshRenderer>(mesh, MaterialManager::I()->medalFrameMaterial);
                      CylinderCollider& c = o.AddComponent<CylinderCollider>();
                      c.radius = kPieceLayout.medalRadius;
                      c.height = kPieceLayout.medalThickness;
                      c.friction = kPieceLayout.medalFriction;
                      c.restitution = kPieceLayout.medalRestitution;
                      o.AddComponent<Rigidbody>().SetMass(kPieceLayout.medalMass);
                      return o;
                  }};
}

Prefab FieldBallPrefab() {
    std::shared_ptr<const Mesh> mesh = MeshFactory::Sphere(kPieceLayout.ballRadius, kBallRings, kBallSegments);
    return Prefab{"FieldBall", [mesh](Scene& scene) -> GameObject& {
                      GameObject& o = scene.CreateObject("FieldBall");
                      o.tag = "FieldBall";
                      o.SetActive(false);
                      // The drawn sphere sits on a child with its own transform, which BallRotate
                      // receives apart from the body.
                      GameObject& visual = scene.CreateObject("Visual", &o.transform());
                      visual.AddComponent<MeshRenderer>(mesh, MaterialManager::I()->fieldBallMaterial);
                      SphereCollider& sphere = o.AddComponent<SphereCollider>();
                      sphere.radius = kPieceLayout.ballRadius;
                      sphere.friction = kPieceLayout.ballFriction;
                      sphere.restitution = kPieceLayout.ballRestitution;
                      GameObject& tableShape = scene.CreateObject("TableShape", &o.transform());
                      // Places one sphere on each side of the centre along x, y and z, six in all.
                      // Each reaches 0.0095 + 0.0335 = 0.043 from the centre, against 0.04 for the
                      // drawn ball.
                      for (int axis = 0; axis < 3; ++axis) {
                          for (const float side : {-1.0f, 1.0f}) {
                              SphereCollider& bump = tableShape.AddComponent<SphereCollider>();
                              bump.radius = kPieceLayout.ballBumpRadius;
                              bump.center[axis] = side * kPieceLayout.ballBumpOffset;
                              bump.friction = kPieceLayout.ballFriction;
                              bump.restitution = kPieceLayout.ballRestitution;
                          }
                      }
                      // Only the rolling sphere may collide at first. With both shapes on, the
                      // bumps would stick out of the sphere and disturb the roll down the rail.
                      tableShape.SetActive(false);
                      Rigidbody& body = o.AddComponent<Rigidbody>();
                      body.SetMass(kPieceLayout.ballMass);
                      BallRotate& roll = o.AddComponent<BallRotate>();
                      // These pointers join parts of the same ball, so each ball made by the
                      // lambda has its own set. The body must be added before its address can be
                      // taken here.
                      roll.myRigidBody = &body;
                      roll.sphereCollider = &sphere;
                      roll.ballVisual = &visual.transform();
                      roll.tableShape = &tableShape;
                      return o;
                  }};
}

}  // namespace medal
