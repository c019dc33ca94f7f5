/*
 * Replaces the cylinder entries in a Bullet dispatcher's table: shape types with exact medal
 * geometry get the medal algorithm, and the other types that are not split into parts get a
 * counting wrapper. That wrapper calls Fallback, which counts the pair and creates the algorithm
 * the collision configuration names for it. Register has to run before Fallback, since it stores
 * the configuration.
 */
#include "platform/physics/MedalCollision.h"

#include <btBulletCollisionCommon.h>

#include "platform/physics/MedalContactAlgorithm.h"
#include "platform/physics/MedalDispatcher.h"

namespace medal {

// Hands a medal pair to Bullet's own algorithm and counts it.
struct MedalCollision::Counting : public btCollisionAlgorithmCreateFunc {
    explicit Counting(MedalCollision& owner) : owner(owner) {}
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        return owner.Fallback(ci, body0, body1);
    }
    MedalCollision& owner;
};

MedalCollision::MedalCollision(const PhysicsSettings& settings) : settings_(settings) {}

MedalCollision::~MedalCollision() = default;

void MedalCollision::Register(btCollisionDispatcher& dispatcher,
                              btCollisionConfiguration& configuration) {
    configuration_ = &configuration;
    listsManifolds_ = dynamic_cast<MedalDispatcher*>(&dispatcher) != nullptr;
    medal_ = std::make_unique<MedalContactAlgorithm::CreateFunc>(settings_, *this);
    // The dispatcher keeps a plain pointer to this object, so the vector owns it.
    counting_.push_back(std::make_unique<Counting>(*this));
    btCollisionAlgorithmCreateFunc* counting = counting_.back().get();
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        bool covered = other == CYLINDER_SHAPE_PROXYTYPE || other == BOX_SHAPE_PROXYTYPE ||
                       other == SPHERE_SHAPE_PROXYTYPE || other == TRIANGLE_SHAPE_PROXYTYPE;
        // Compounds and meshes hand their parts back to the dispatcher, which lands here again.
        bool splits = other == COMPOUND_SHAPE_PROXYTYPE || btBroadphaseProxy::isConcave(other) ||
                      other == EMPTY_SHAPE_PROXYTYPE;
        if (splits) continue;
        btCollisionAlgorithmCreateFunc* func = covered ? medal_.get() : counting;
        // The table is indexed by ordered type pair, so both orders are set; otherwise a box
        // against a cylinder would still get Bullet's own entry, uncounted.
        dispatcher.registerCollisionCreateFunc(CYLINDER_SHAPE_PROXYTYPE, other, func);
        dispatcher.registerCollisionCreateFunc(other, CYLINDER_SHAPE_PROXYTYPE, func);
    }
}

btCollisionAlgorithm* MedalCollision::Fallback(btCollisionAlgorithmConstructionInfo& ci,
                                               const btCollisionObjectWrapper* body0,
                                               const btCollisionObjectWrapper* body1) {
    ++fallbacks_;
    // Asks the configuration, not the dispatcher, whose cylinder entries lead back here and would
    // recurse without end.
    btCollisionAlgorithmCreateFunc* func = configuration_->getCollisionAlgorithmCreateFunc(
        body0->getCollisionShape()->getShapeType(), body1->getCollisionShape()->getShapeType());
    return func->CreateCollisionAlgorithm(ci, body0, body1);
}

}  // namespace medal
