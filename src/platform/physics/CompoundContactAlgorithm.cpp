/*
 * Collides a compound shape with another body by running a separate algorithm for each child near
 * it, with all of them reporting through the caller's one btManifoldResult. Register puts two
 * create functions in the dispatcher's table, and these build the algorithm with a flag for the
 * side the compound is on. Each processCollision refreshes the manifolds the children already
 * hold, then processes the children within reach, then frees those whose boxes have separated. The
 * slots in children_, indexed by child number, carry the algorithms and their cached contacts from
 * one step to the next.
 */
#include "platform/physics/CompoundContactAlgorithm.h"

#include <BulletCollision/CollisionDispatch/btCompoundCollisionAlgorithm.h>
#include <LinearMath/btAabbUtil2.h>
#include <btBulletCollisionCommon.h>

namespace medal {

// The dispatcher's algorithm pool is sized for Bullet's compound algorithm at least.
static_assert(sizeof(CompoundContactAlgorithm) <= sizeof(btCompoundCollisionAlgorithm));

// Both branches construct in memory taken from the dispatcher, so the result must be destroyed by
// hand and given back to it, as Free does for children.
struct CompoundContactAlgorithm::CreateFunc : public btCollisionAlgorithmCreateFunc {
    explicit CreateFunc(bool swapped) { m_swapped = swapped; }
    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1) override {
        const btCollisionObjectWrapper* compound = m_swapped ? body1 : body0;
        // children_ has a fixed number of slots and is indexed by child number without a check, so
        // this test keeps the index in range: 8 children stay here, 9 go to Bullet's algorithm.
        // The cast relies on Register, which installs each function only where its side is a
        // compound.
        if (static_cast<const btCompoundShape*>(compound->getCollisionShape())->getNumChildShapes() > kMaxChildren) {
            void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(btCompoundCollisionAlgorithm));
            return new (memory) btCompoundCollisionAlgorithm(ci, body0, body1, m_swapped);
        }
        void* memory = ci.m_dispatcher1->allocateCollisionAlgorithm(sizeof(CompoundContactAlgorithm));
        return new (memory) CompoundContactAlgorithm(ci, body0, body1, m_swapped);
    }
};

struct CompoundContactAlgorithm::ChildVisitor : public btDbvt::ICollide {
    ChildVisitor(CompoundContactAlgorithm& owner, const btCompoundShape& compound,
                 const btCollisionObjectWrapper* compoundWrap, const btCollisionObjectWrapper* other,
                 const btDispatcherInfo& info, btManifoldResult* result)
        : owner(owner), compound(compound), compoundWrap(compoundWrap), other(other), info(info), result(result) {}
    void Process(const btDbvtNode* leaf) override {
        // Bullet stores the child's index in the leaf of a compound's tree.
        owner.ProcessChild(leaf->dataAsInt, compound, compoundWrap, other, info, result);
    }
    CompoundContactAlgorithm& owner;
    const btCompoundShape& compound;
    const btCollisionObjectWrapper* compoundWrap;
    const btCollisionObjectWrapper* other;
    const btDispatcherInfo& info;
    btManifoldResult* result;
};

void CompoundContactAlgorithm::Register(btCollisionDispatcher& dispatcher) {
    // Stateless, so one pair serves every world.
    static CreateFunc compoundFirst(false), compoundSecond(true);
    for (int other = 0; other < MAX_BROADPHASE_COLLISION_TYPES; ++other) {
        dispatcher.registerCollisionCreateFunc(COMPOUND_SHAPE_PROXYTYPE, other, &compoundFirst);
        // The pair of two compounds lies in both the row and the column, and keeps compoundFirst.
        // Body 0 is then split first, and each of its children against the whole of body 1 is
        // looked up as (child type, compound), which gives compoundSecond.
        if (other != COMPOUND_SHAPE_PROXYTYPE) {
            dispatcher.registerCollisionCreateFunc(other, COMPOUND_SHAPE_PROXYTYPE, &compoundSecond);
        }
    }
}

CompoundContactAlgorithm::CompoundContactAlgorithm(const btCollisionAlgorithmConstructionInfo& ci,
                                                   const btCollisionObjectWrapper* body0,
                                                   const btCollisionObjectWrapper* body1, bool swapped)
    : btActivatingCollisionAlgorithm(ci, body0, body1), sharedManifold_(ci.m_manifold), swapped_(swapped) {}

CompoundContactAlgorithm::~CompoundContactAlgorithm() { FreeChildren(); }

// Takes the slot by reference and nulls it, so that ProcessChild makes a new algorithm if the
// child comes near again. The destructor runs first, while the memory still belongs to the
// algorithm.
void CompoundContactAlgorithm::Free(btCollisionAlgorithm*& algorithm) {
    algorithm->~btCollisionAlgorithm();
    m_dispatcher->freeCollisionAlgorithm(algorithm);
    algorithm = nullptr;
}

void CompoundContactAlgorithm::FreeChildren() {
    for (btCollisionAlgorithm*& child : children_) {
        if (child) Free(child);
    }
}

void CompoundContactAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) {
    for (btCollisionAlgorithm* child : children_) {
        if (child) child->getAllContactManifolds(manifolds);
    }
}

void CompoundContactAlgorithm::processCollision(const btCollisionObjectWrapper* body0,
                                                const btCollisionObjectWrapper* body1,
                                                const btDispatcherInfo& info, btManifoldResult* result) {
    const btCollisionObjectWrapper* compoundWrap = swapped_ ? body1 : body0;
    const btCollisionObjectWrapper* other = swapped_ ? body0 : body1;
    const btCompoundShape& compound = *static_cast<const btCompoundShape*>(compoundWrap->getCollisionShape());
    RefreshManifolds(result);
    const btDbvt* tree = compound.getDynamicAabbTree();
    // Without a tree each child is tried in index order, and the box test in ProcessChild does the
    // sorting out.
    if (!tree) {
        for (int i = 0, n = compound.getNumChildShapes(); i < n; ++i) ProcessChild(i, compound, compoundWrap, other, info, result);
    } else {
        // Children in the tree's order, as Bullet's algorithm takes them: the solver meets their
        // contacts in the order they were made, so the same order makes the same motion.
        btVector3 min, max;
        // The tree's boxes are in the compound's own space, so the other shape is measured there.
        // With no rotation, a compound at x = 10 and a body at x = 12 give a box around x = 2.
        other->getCollisionShape()->getAabb(compoundWrap->getWorldTransform().inverse() * other->getWorldTransform(), min, max);
        const btScalar r = result->m_closestPointDistanceThreshold;
        const btDbvtVolume bounds = btDbvtVolume::FromMM(min - btVector3(r, r, r), max + btVector3(r, r, r));
        // The walk starts with its stack in this local array, so an ordinary tree costs no heap
        // block.
        const btDbvtNode* buffer[btDbvt::SIMPLE_STACKSIZE];
        btNodeStack stack;
        stack.initializeFromBuffer(buffer, 0, btDbvt::SIMPLE_STACKSIZE);
        ChildVisitor visitor(*this, compound, compoundWrap, other, info, result);
        tree->collideTVNoStackAlloc(tree->m_root, bounds, stack, visitor);
    }
    DropSeparatedChildren(compound, compoundWrap, other);
}

void CompoundContactAlgorithm::RefreshManifolds(btManifoldResult* result) {
    // Points of children that are not processed this step must still drift out of their manifolds.
    btPersistentManifold* buffer[kMaxChildren];
    btManifoldArray manifolds;
    manifolds.initializeFromBuffer(buffer, 0, kMaxChildren);
    for (btCollisionAlgorithm* child : children_) {
        if (!child) continue;
        child->getAllContactManifolds(manifolds);
        for (int m = 0; m < manifolds.size(); ++m) {
            if (!manifolds[m]->getNumContacts()) continue;
            result->setPersistentManifold(manifolds[m]);
            result->refreshContactPoints();
            // The result must not go on pointing at this manifold: the child algorithms set their
            // own when they run.
            result->setPersistentManifold(nullptr);
        }
        // getAllContactManifolds appends, so without this the next child would refresh the earlier
        // children's manifolds again.
        manifolds.resize(0);
    }
}

void CompoundContactAlgorithm::ProcessChild(int index, const btCompoundShape& compound,
                                            const btCollisionObjectWrapper* compoundWrap,
                                            const btCollisionObjectWrapper* other, const btDispatcherInfo& info,
                                            btManifoldResult* result) {
    const btCollisionShape* shape = compound.getChildShape(index);
    const btTransform& local = compound.getChildTransform(index);
    const btTransform world = compoundWrap->getWorldTransform() * local;
    btVector3 min0, max0, min1, max1;
    shape->getAabb(world, min0, max0);
    const btVector3 reach(result->m_closestPointDistanceThreshold, result->m_closestPointDistanceThreshold,
                          result->m_closestPointDistanceThreshold);
    min0 -= reach;
    max0 += reach;
    other->getCollisionShape()->getAabb(other->getWorldTransform(), min1, max1);
    // An algorithm already in the slot is left alone here; DropSeparatedChildren decides whether
    // it goes.
    if (!TestAabbAgainstAabb2(min0, max0, min1, max1)) return;

    btTransform preTransform = local;
    if (compoundWrap->m_preTransform) preTransform = preTransform * *compoundWrap->m_preTransform;
    btCollisionObjectWrapper childWrap(compoundWrap, shape, compoundWrap->getCollisionObject(), world, preTransform, -1,
                                       index);
    btCollisionAlgorithm*& algorithm = children_[index];
    // Made at the first overlap and then reused, so that the contact points it caches last from
    // step to step.
    if (!algorithm) algorithm = m_dispatcher->findAlgorithm(&childWrap, other, sharedManifold_, BT_CONTACT_POINT_ALGORITHMS);
    // The result reports the child as the body's part, on whichever side the compound is.
    const bool first = result->getBody0Internal() == compoundWrap->getCollisionObject();
    // The side is read from the result's own bodies and not from swapped_, because the result
    // keeps the order of the outermost pair through nested calls. Only the wrapper on the
    // compound's side is replaced, so a child of the other compound set by an outer call stays in
    // place.
    const btCollisionObjectWrapper* saved = first ? result->getBody0Wrap() : result->getBody1Wrap();
    if (first) {
        result->setBody0Wrap(&childWrap);
        result->setShapeIdentifiersA(-1, index);
    } else {
        result->setBody1Wrap(&childWrap);
        result->setShapeIdentifiersB(-1, index);
    }
    algorithm->processCollision(&childWrap, other, info, result);
    // childWrap dies when this method returns, so the result must get its former wrapper back
    // before the next child or the caller uses it.
    if (first) {
        result->setBody0Wrap(saved);
    } else {
        result->setBody1Wrap(saved);
    }
}

void CompoundContactAlgorithm::DropSeparatedChildren(const btCompoundShape& compound,
                                                     const btCollisionObjectWrapper* compoundWrap,
                                                     const btCollisionObjectWrapper* other) {
    btVector3 min1, max1;
    other->getCollisionShape()->getAabb(other->getWorldTransform(), min1, max1);
    for (int i = 0, n = compound.getNumChildShapes(); i < n; ++i) {
        if (!children_[i]) continue;
        btVector3 min0, max0;
        compound.getChildShape(i)->getAabb(compoundWrap->getWorldTransform() * compound.getChildTransform(i), min0, max0);
        // These are the plain boxes, without the reach ProcessChild adds. Freeing empties the
        // slot, and a child that returns later starts with no cached contacts.
        if (!TestAabbAgainstAabb2(min0, max0, min1, max1)) Free(children_[i]);
    }
}

}  // namespace medal
