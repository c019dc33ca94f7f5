#pragma once
#include <array>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btCompoundShape;
class btPersistentManifold;

namespace medal {

// Bullet's dispatcher runs this for every pair with a body of several colliders (a btCompoundShape:
// a field ball's bumpy table shape, the windmill's blades), against anything, another such body
// included. Each child of the compound gets the algorithm the dispatcher has for it and the other
// body, kept while their boxes overlap, as Bullet's own compound algorithms do; unlike those, the
// children's algorithms are held in the algorithm itself, so a medal coming up to a ball, or two
// balls touching, cost no heap block. Two compounds meet child by child: a child of one against the
// whole other comes back here for the other's children. A compound is never changed in place (a
// body whose colliders change leaves the world and comes back with a new one, on new pairs), so
// the children's algorithms stay right for the pair's whole life.
class CompoundContactAlgorithm : public btActivatingCollisionAlgorithm {
public:
    // Compounds with more children go to Bullet's algorithm.
    static constexpr int kMaxChildren = 8;

    CompoundContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                             const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                             bool swapped);
    ~CompoundContactAlgorithm() override;

    void processCollision(const btCollisionObjectWrapper* body0, const btCollisionObjectWrapper* body1,
                          const btDispatcherInfo& info, btManifoldResult* result) override;
    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        return 1;  // the world sweeps fast bodies itself and never dispatches for a time of impact
    }
    void getAllContactManifolds(btManifoldArray& manifolds) override;

    // Makes this the dispatcher's algorithm for every pair with a compound.
    static void Register(btCollisionDispatcher& dispatcher);

private:
    struct CreateFunc;
    struct ChildVisitor;

    // The compound's child `index` against `other`, while their boxes overlap.
    void ProcessChild(int index, const btCompoundShape& compound, const btCollisionObjectWrapper* compoundWrap,
                      const btCollisionObjectWrapper* other, const btDispatcherInfo& info, btManifoldResult* result);
    void RefreshManifolds(btManifoldResult* result);
    void DropSeparatedChildren(const btCompoundShape& compound, const btCollisionObjectWrapper* compoundWrap,
                               const btCollisionObjectWrapper* other);
    void Free(btCollisionAlgorithm*& algorithm);
    void FreeChildren();

    std::array<btCollisionAlgorithm*, kMaxChildren> children_{};
    btPersistentManifold* sharedManifold_;
    bool swapped_;
};

}  // namespace medal
