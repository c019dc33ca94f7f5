#include "pusher/PusherPrefabs.h"

#include <cmath>

#include "core/MaterialManager.h"
#include "platform/Scene.h"
#include "platform/physics/CylinderCollider.h"
#include "platform/physics/MeshCollider.h"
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
    // The hull's flat faces lie inside the sphere; pushing its corners out by half the sag keeps
    // the drawn ball from sinking visibly into the table.
    const float sag = 1.0f / std::cos(3.1415927f / static_cast<float>(kPieceLayout.ballHullSegments));
    std::shared_ptr<const Mesh> hull = MeshFactory::Sphere(kPieceLayout.ballRadius * (1.0f + sag) * 0.5f,
                                                           kPieceLayout.ballHullRings, kPieceLayout.ballHullSegments);
    return Prefab{"FieldBall", [mesh, hull](Scene& scene) -> GameObject& {
                      GameObject& o = scene.CreateObject("FieldBall");
                      o.tag = "FieldBall";
                      o.SetActive(false);
                      o.AddComponent<MeshRenderer>(mesh, MaterialManager::I()->fieldBallMaterial);
                      SphereCollider& sphere = o.AddComponent<SphereCollider>();
                      sphere.radius = kPieceLayout.ballRadius;
                      sphere.friction = kPieceLayout.ballFriction;
                      sphere.restitution = kPieceLayout.ballRestitution;
                      MeshCollider& table = o.AddComponent<MeshCollider>();
                      table.convex = true;
                      for (const MeshVertex& v : hull->vertices) table.vertices.push_back(v.position);
                      table.friction = kPieceLayout.ballFriction;
                      table.restitution = kPieceLayout.ballRestitution;
                      table.SetEnabled(false);
                      Rigidbody& body = o.AddComponent<Rigidbody>();
                      body.SetMass(kPieceLayout.ballMass);
                      BallRotate& roll = o.AddComponent<BallRotate>();
                      roll.myRigidBody = &body;
                      roll.sphereCollider = &sphere;
                      return o;
                  }};
}

}  // namespace medal
