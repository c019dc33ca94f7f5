#pragma once
#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>
#include <LinearMath/btTransform.h>

class btPersistentManifold;
class btCollisionObject;

namespace medal {

struct PhysicsSettings;
class MedalCollision;

// Bullet's dispatcher runs this for every pair of a medal (a y-up btCylinderShape) with a medal,
// a box, a sphere or a mesh triangle. A pair of its own gets a manifold that is rewritten as a
// whole each step, old points matched to new ones for warm starting; triangles of a mesh share
// the mesh's manifold and go through Bullet's usual point cache.
class MedalContactAlgorithm : public btActivatingCollisionAlgorithm {
public:
    MedalContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                          const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const PhysicsSettings& settings, bool listed);
    ~MedalContactAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;  // fast medals are swept by the world's continuous collision instead
    }
    // A manifold of its own that is known to be empty is left out: whoever asks looks for points.
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // How deep (m) the medal lies inside `other` at the given poses, 0 when apart; false for a
    // shape this algorithm does not cover.
    static bool Overlap(const btCollisionObject& medal, const btTransform& medalPose, const btCollisionObject& other,
                        const btTransform& otherPose, const PhysicsSettings& settings, btScalar& depth);

    struct CreateFunc : public btCollisionAlgorithmCreateFunc {
        CreateFunc(const PhysicsSettings& settings, MedalCollision& owner)
            : settings(settings), owner(owner) {}
        btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                       const btCollisionObjectWrapper* body0,
                                                       const btCollisionObjectWrapper* body1) override;
        const PhysicsSettings& settings;
        MedalCollision& owner;
    };

private:
    void WriteManifold(const btCollisionObjectWrapper* body0, const btVector3* normalOnB,
                       const btVector3* pointOnB, const btScalar* distance, int count, btScalar breaking);
    void SetEmpty(bool empty);

    const PhysicsSettings& settings_;
    btPersistentManifold* manifold_;
    bool ownsManifold_ = false;
    // Of the manifold it owns: the breaking threshold it was made with, and whether it is known
    // to be empty. Nothing but this algorithm adds points to that manifold (Bullet's refresh, for
    // a medal in a compound, only removes them), so an emptied manifold stays empty until written.
    btScalar breaking_ = 0;
    bool empty_ = true;
    // The dispatcher is a MedalDispatcher, which is told when the manifold empties or fills.
    bool listed_ = false;
};

}  // namespace medal
