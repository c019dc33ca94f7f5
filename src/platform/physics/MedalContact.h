#pragma once
// Exact contact geometry of a flat cylinder (a medal) against medals, boxes, spheres and triangles.
// Bullet's general convex path (GJK with perturbed multipoint) makes contact points flicker round
// a disc's rim, so stacks twitch and creep; this builds a full manifold from the features of the
// two shapes instead: a face lying on a face gets up to four points from one step, at places fixed
// in the medal's own frame, so they persist from step to step.
#include <LinearMath/btTransform.h>

namespace medal {

struct PhysicsSettings;

// A flat cylinder in world space. The axis is the cylinder's local y.
struct MedalCylinder {
    btVector3 center;
    btVector3 axis;
    btVector3 frameX;  // local x in world space: the medal's own directions for its face points
    btScalar radius;
    btScalar halfHeight;

    static MedalCylinder FromTransform(const btTransform& t, btScalar radius, btScalar halfHeight);
};

// One contact between the medal X and the other shape Y, in the form Bullet's manifolds take:
// a point on Y, the normal pointing from Y towards X, and the signed distance (negative: overlap).
struct MedalContactPoint {
    btVector3 pointOnOther;
    btVector3 normalOnOther;
    btScalar distance;
};

struct MedalContactSet {
    static constexpr int kMaxPoints = 4;
    MedalContactPoint points[kMaxPoints];
    int count = 0;
};

// Each fills `out` with the points closer than maxDistance; none when the shapes are farther apart.
void CollideMedalMedal(const MedalCylinder& x, const MedalCylinder& y, btScalar maxDistance,
                       const PhysicsSettings& settings, MedalContactSet& out);
void CollideMedalBox(const MedalCylinder& x, const btTransform& box, const btVector3& halfExtents,
                     btScalar maxDistance, const PhysicsSettings& settings, MedalContactSet& out);
void CollideMedalSphere(const MedalCylinder& x, const btVector3& center, btScalar radius,
                        btScalar maxDistance, MedalContactSet& out);
void CollideMedalTriangle(const MedalCylinder& x, const btVector3 (&vertices)[3],
                          btScalar maxDistance, const PhysicsSettings& settings,
                          MedalContactSet& out);

}  // namespace medal
