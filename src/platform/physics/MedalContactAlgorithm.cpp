/*
 * Runs the exact medal geometry inside Bullet's narrowphase and turns its points into manifold
 * contacts. Once a pair has its algorithm, each step gathers points with the medal as the first
 * shape, converts them to Bullet's body1-to-body0 form, and either rewrites the manifold the
 * algorithm owns or hands them to a shared one. An owned manifold's emptiness is tracked in a flag
 * that must agree with both its points and the dispatcher's entry, because later passes skip
 * manifolds marked empty. The same geometry also answers plain depth queries at given poses,
 * touching no manifold.
 */
#include "platform/physics/MedalContactAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btConvexConvexAlgorithm.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <btBulletDynamicsCommon.h>

#include "platform/physics/MedalCollision.h"
#include "platform/physics/MedalContact.h"
#include "platform/physics/MedalDispatcher.h"

namespace medal {

// The dispatcher's algorithm pool is sized for Bullet's convex algorithm at least.
static_assert(sizeof(MedalContactAlgorithm) <= sizeof(btConvexConvexAlgorithm));

namespace {

bool IsMedal(const btCollisionShape* shape) {
    // The shape type alone is not enough: Bullet's cylinders about x or z share it, while
    // MedalCylinder takes local y as the axis.
    return shape->getShapeType() == CYLINDER_SHAPE_PROXYTYPE &&
           static_cast<const btCylinderShape*>(shape)->getUpAxis() == 1;
}

// The cast is unchecked, so the caller must already know that the shape is a y-up cylinder; only
// then is half.x() the radius and half.y() half the thickness.
MedalCylinder ToMedal(const btCollisionObjectWrapper* w) {
    btVector3 half = static_cast<const btCylinderShape*>(w->getCollisionShape())->getHalfExtentsWithMargin();
    return MedalCylinder::FromTransform(w->getWorldTransform(), half.x(), half.y());
}

// Contacts of the medal `x` with whatever `y` holds, relative to (x, y).
void Collide(const btCollisionObjectWrapper* x, const btCollisionObjectWrapper* y, btScalar maxDistance,
             const PhysicsSettings& settings, MedalContactSet& out) {
    MedalCylinder medal = ToMedal(x);
    const btCollisionShape* shape = y->getCollisionShape();
    const btTransform& t = y->getWorldTransform();
    switch (shape->getShapeType()) {
        case CYLINDER_SHAPE_PROXYTYPE:
            CollideMedalMedal(medal, ToMedal(y), maxDistance, settings, out);
            break;
        case BOX_SHAPE_PROXYTYPE:
            CollideMedalBox(medal, t, static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin(),
                            maxDistance, settings, out);
            break;
        case SPHERE_SHAPE_PROXYTYPE:
            CollideMedalSphere(medal, t.getOrigin(), static_cast<const btSphereShape*>(shape)->getRadius(),
                               maxDistance, out);
            break;
        // Whatever is not a cylinder, box or sphere is read as a triangle without a check, so a
        // new shape type needs its own case before it may reach this switch. The vertices are
        // moved to world space, where the medal already is.
        default: {
            const btTriangleShape* tri = static_cast<const btTriangleShape*>(shape);
            const btVector3 v[3] = {t * tri->m_vertices1[0], t * tri->m_vertices1[1], t * tri->m_vertices1[2]};
            CollideMedalTriangle(medal, v, maxDistance, settings, out);
        }
    }
}

// The radius of the sphere round the shape's box, as getBoundingSphere gives it, without building
// the box for the two shapes met in every pair.
btScalar BoundingRadius(const btCollisionObjectWrapper* w) {
    const btCollisionShape* shape = w->getCollisionShape();
    switch (shape->getShapeType()) {
        case CYLINDER_SHAPE_PROXYTYPE:
            // For a cylinder this is sqrt(2r² + h²), a little more than its true reach: radius 3
            // and half height 1 give 4.36, though the rim's edge is 3.16 from the centre.
            return static_cast<const btCylinderShape*>(shape)->getHalfExtentsWithMargin().length();
        case BOX_SHAPE_PROXYTYPE:
            return static_cast<const btBoxShape*>(shape)->getHalfExtentsWithMargin().length();
        default: {
            btVector3 center;
            btScalar radius;
            shape->getBoundingSphere(center, radius);
            return radius;
        }
    }
}

// How far any point of the body can move in one substep. Points that close are kept as
// speculative contacts: the solver lets the gap close but not be crossed, so a medal falling or
// shot faster than a thickness per substep still lands on what is under it.
btScalar SweptDistance(const btCollisionObjectWrapper* w, btScalar dt) {
    const btRigidBody* body = btRigidBody::upcast(w->getCollisionObject());
    if (!body || !body->isActive()) return 0;
    // An upper bound, as if travel and spin always added up: 0.01 s at 2 m/s and 10 rad/s with
    // radius 0.03 gives 0.01 * (2 + 0.3) = 0.023.
    return dt * (body->getLinearVelocity().length() + body->getAngularVelocity().length() * BoundingRadius(w));
}

}  // namespace

btCollisionAlgorithm* MedalContactAlgorithm::CreateFunc::CreateCollisionAlgorithm(
    btCollisionAlgorithmConstructionInfo& ci, const btCollisionObjectWrapper* body0,
    const btCollisionObjectWrapper* body1) {
    const btCollisionShape* s0 = body0->getCollisionShape();
    const btCollisionShape* s1 = body1->getCollisionShape();
    bool cylinders0 = s0->getShapeType() == CYLINDER_SHAPE_PROXYTYPE;
    bool cylinders1 = s1->getShapeType() == CYLINDER_SHAPE_PROXYTYPE;
    if ((cylinders0 && !IsMedal(s0)) || (cylinders1 && !IsMedal(s1))) return owner.Fallback(ci, body0, body1);
    // The memory comes from the dispatcher and the object is built in place, so it has to be
    // destroyed explicitly and given back to the dispatcher, not deleted.
    void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(MedalContactAlgorithm));
    return new (memory) MedalContactAlgorithm(ci, body0, body1, settings, owner.listsManifolds());
}

MedalContactAlgorithm::MedalContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                             const btCollisionObjectWrapper* body0,
                                             const btCollisionObjectWrapper* body1,
                                             const PhysicsSettings& settings, bool listed)
    : btActivatingCollisionAlgorithm(ci, body0, body1), settings_(settings), manifold_(ci.m_manifold) {
    // A manifold passed in through ci stays someone else's, and the ownership, threshold and
    // listing fields keep their defaults. If the pair needs no collision, manifold_ stays null.
    if (!manifold_ && m_dispatcher->needsCollision(body0->getCollisionObject(), body1->getCollisionObject())) {
        manifold_ = m_dispatcher->getNewManifold(body0->getCollisionObject(), body1->getCollisionObject());
        ownsManifold_ = true;
        breaking_ = manifold_->getContactBreakingThreshold();
        listed_ = listed;
        // getNewManifold enters the manifold as one that may touch, while empty_ starts true.
        // Without this call the two would disagree, and SetEmpty(true) would return early and
        // never correct the entry.
        if (listed_) static_cast<MedalDispatcher*>(m_dispatcher)->MarkEmpty(*manifold_, true);
    }
}

MedalContactAlgorithm::~MedalContactAlgorithm() {
    if (ownsManifold_ && manifold_) m_dispatcher->releaseManifold(manifold_);
}

void MedalContactAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    if (manifold_ && ownsManifold_ && !empty_) manifolds.push_back(manifold_);
}

void MedalContactAlgorithm::SetEmpty(bool empty) {
    // The dispatcher is told only of changes, which relies on the flag and its entry having agreed
    // from the start.
    if (empty == empty_) return;
    empty_ = empty;
    if (listed_) static_cast<MedalDispatcher*>(m_dispatcher)->MarkEmpty(*manifold_, empty);
}

bool MedalContactAlgorithm::Overlap(const btCollisionObject& medal, const btTransform& medalPose,
                                    const btCollisionObject& other, const btTransform& otherPose,
                                    const PhysicsSettings& settings, btScalar& depth) {
    const btCollisionShape* shape = other.getCollisionShape();
    int type = shape->getShapeType();
    bool covered = (type == CYLINDER_SHAPE_PROXYTYPE && IsMedal(shape)) || type == BOX_SHAPE_PROXYTYPE ||
                   type == SPHERE_SHAPE_PROXYTYPE;
    if (!IsMedal(medal.getCollisionShape()) || !covered) return false;
    btCollisionObjectWrapper x(nullptr, medal.getCollisionShape(), &medal, medalPose, -1, -1);
    btCollisionObjectWrapper y(nullptr, shape, &other, otherPose, -1, -1);
    MedalContactSet set;
    // With a reach of 0 only overlapping points come back, so shapes that are apart give an empty
    // set, depth 0 and a true result. On a false result depth is left unwritten.
    Collide(&x, &y, 0, settings, set);
    depth = 0;
    // The deepest point counts: distances of -0.001 and -0.003 give a depth of 0.003.
    for (int i = 0; i < set.count; ++i) depth = btMax(depth, -set.points[i].distance);
    return true;
}

void MedalContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                             const btCollisionObjectWrapper* body1,
                                             const btDispatcherInfo& info, btManifoldResult* result) {
    btPersistentManifold* manifold = ownsManifold_ ? manifold_ : result->getPersistentManifold();
    if (!manifold) return;
    // With two medals body0 is taken as the first; otherwise the medal is whichever body is the
    // cylinder.
    bool medalFirst = body0->getCollisionShape()->getShapeType() == CYLINDER_SHAPE_PROXYTYPE;
    const btScalar breaking = ownsManifold_ ? breaking_ : manifold->getContactBreakingThreshold();
    btScalar reach = breaking;
    // Only an owned manifold gets the longer reach: a threshold of 0.002 with sweeps of 0.01 and
    // 0.003 reaches 0.015. For a shared one, addContactPoint drops points beyond the breaking
    // threshold anyway.
    if (ownsManifold_) reach += SweptDistance(body0, info.m_timeStep) + SweptDistance(body1, info.m_timeStep);
    MedalContactSet set;
    Collide(medalFirst ? body0 : body1, medalFirst ? body1 : body0, reach, settings_, set);
    // Into Bullet's terms for (body0, body1): a point on body1 and the normal from it to body0.
    btVector3 normalOnB[MedalContactSet::kMaxPoints], pointOnB[MedalContactSet::kMaxPoints];
    btScalar distance[MedalContactSet::kMaxPoints];
    for (int i = 0; i < set.count; ++i) {
        const MedalContactPoint& p = set.points[i];
        distance[i] = p.distance;
        normalOnB[i] = medalFirst ? p.normalOnOther : -p.normalOnOther;
        // When the medal is body1, the point has to move from the other shape's surface to the
        // medal's, along the unflipped normal. On a floor at height 0 with the normal up and
        // distance -0.001, it lands at height -0.001.
        pointOnB[i] = medalFirst ? p.pointOnOther : p.pointOnOther + p.normalOnOther * p.distance;
    }
    if (!ownsManifold_) {
        for (int i = 0; i < set.count; ++i) result->addContactPoint(normalOnB[i], pointOnB[i], distance[i]);
        return;
    }
    result->setPersistentManifold(manifold_);
    WriteManifold(body0, normalOnB, pointOnB, distance, set.count, breaking);
}

void MedalContactAlgorithm::WriteManifold(const btCollisionObjectWrapper* body0, const btVector3* normalOnB,
                                          const btVector3* pointOnB, const btScalar* distance, int count,
                                          btScalar breaking) {
    // Half the pairs are apart, most of them for many substeps on end: nothing to build for them,
    // and a manifold already emptied is not even read.
    if (count == 0) {
        // Points are cleared only on the step when contact is lost; after that the flag alone
        // answers.
        if (!empty_) manifold_->clearManifold();
        SetEmpty(true);
        return;
    }
    SetEmpty(false);
    const btCollisionObject* a = manifold_->getBody0();
    const btCollisionObject* b = manifold_->getBody1();
    // The manifold keeps the body order it was created with, but a call may bring the two bodies
    // the other way round. Points and normals are then turned to the manifold's order, since its
    // local points and impulses are tied to it.
    bool swapped = a != body0->getCollisionObject();
    btScalar match2 = breaking * breaking;
    int oldCount = manifold_->getNumContacts();
    bool taken[MedalContactSet::kMaxPoints] = {};
    // New points are built aside because matching still reads the old ones; written straight into
    // the manifold, the first could overwrite an old point that a later one should match.
    btManifoldPoint fresh[MedalContactSet::kMaxPoints];
    // The same two bodies for every point.
    const btScalar friction = gCalculateCombinedFrictionCallback(a, b);
    const btScalar restitution = gCalculateCombinedRestitutionCallback(a, b);
    const btScalar rolling = gCalculateCombinedRollingFrictionCallback(a, b);
    const btScalar spinning = gCalculateCombinedSpinningFrictionCallback(a, b);
    for (int i = 0; i < count; ++i) {
        btVector3 normal = swapped ? -normalOnB[i] : normalOnB[i];
        btVector3 onB = swapped ? pointOnB[i] + normalOnB[i] * distance[i] : pointOnB[i];
        // In the swapped case this leads back to the original pointOnB: the shift by normalOnB *
        // distance above is undone by the negated normal.
        btVector3 onA = onB + normal * distance[i];
        btManifoldPoint pt(a->getWorldTransform().invXform(onA), b->getWorldTransform().invXform(onB), normal,
                           distance[i]);
        pt.m_positionWorldOnA = onA;
        pt.m_positionWorldOnB = onB;
        pt.m_combinedFriction = friction;
        pt.m_combinedRestitution = restitution;
        pt.m_combinedRollingFriction = rolling;
        pt.m_combinedSpinningFriction = spinning;
        // The friction directions follow from the normal alone, so an unchanged normal gives the
        // same two directions and the lateral impulses carried over below still fit them.
        btPlaneSpace1(normal, pt.m_lateralFrictionDir1, pt.m_lateralFrictionDir2);
        // The same place on the body as last step keeps last step's impulses: warm starting.
        int nearest = -1;
        btScalar nearest2 = match2;
        for (int j = 0; j < oldCount; ++j) {
            // Distances are taken in body1's local frame, so bodies moving together keep their
            // matches. An old point must lie strictly within the breaking threshold.
            btScalar d2 = (manifold_->getContactPoint(j).m_localPointB - pt.m_localPointB).length2();
            if (!taken[j] && d2 < nearest2) {
                nearest = j;
                nearest2 = d2;
            }
        }
        if (nearest >= 0) {
            const btManifoldPoint& old = manifold_->getContactPoint(nearest);
            // Each old point is used up by one match; otherwise two new points close together
            // would both start with its impulse and push twice as hard. Unmatched points start
            // from zero.
            taken[nearest] = true;
            pt.m_appliedImpulse = old.m_appliedImpulse;
            pt.m_appliedImpulseLateral1 = old.m_appliedImpulseLateral1;
            pt.m_appliedImpulseLateral2 = old.m_appliedImpulseLateral2;
            pt.m_prevRHS = old.m_prevRHS;
            pt.m_lifeTime = old.m_lifeTime + 1;
        }
        fresh[i] = pt;
    }
    for (int i = 0; i < count; ++i) {
        // Slots in use are overwritten, further points appended, and leftovers removed from the
        // end so that the rewritten slots stay put. Going from 4 points to 2 rewrites slots 0 and
        // 1, then removes 3 and 2; going from 1 to 3 rewrites slot 0 and adds two.
        if (i < oldCount) {
            manifold_->getContactPoint(i) = fresh[i];
        } else {
            manifold_->addManifoldPoint(fresh[i]);
        }
    }
    while (manifold_->getNumContacts() > count) manifold_->removeContactPoint(manifold_->getNumContacts() - 1);
}

}  // namespace medal
