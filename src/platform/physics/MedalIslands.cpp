/*
 * Groups the dynamic bodies that can push one another and hands each group with an active body to
 * the constraint solver. Find joins bodies in unionFind_, then leaves the group's number in each
 * body's island tag and the body's object index in its union-find element. Solve sorts those
 * elements, settles who sleeps, collects the manifolds keyed by island, and walks bodies and
 * manifolds together in island order. Find has to run before Solve, with the world's object array
 * unchanged in between, because Solve looks bodies up by the stored indices.
 */
#include "platform/physics/MedalIslands.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletDynamics/ConstraintSolver/btConstraintSolver.h>
#include <BulletDynamics/ConstraintSolver/btContactSolverInfo.h>
#include <BulletDynamics/ConstraintSolver/btTypedConstraint.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>
#include <LinearMath/btQuickprof.h>

#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Prefetch.h"

namespace medal {

namespace {

// Static and kinematic bodies carry tag -1, so the dynamic body of a pair decides: tags -1 and 7
// give 7. Two bodies tagged -1 give -1, which matches no island.
int IslandOf(const btCollisionObject& a, const btCollisionObject& b) {
    return a.getIslandTag() >= 0 ? a.getIslandTag() : b.getIslandTag();
}

int IslandOf(const btTypedConstraint* c) { return IslandOf(c->getRigidBodyA(), c->getRigidBodyB()); }

const btCollisionObject* Client(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

}  // namespace

MedalIslands::MedalIslands(const PhysicsSettings& settings, MedalDispatcher& dispatcher)
    : settings_(settings), dispatcher_(dispatcher) {}

void MedalIslands::Find(btCollisionWorld& world, btPersistentManifold* const* predictive, int numPredictive,
                        btTypedConstraint* const* constraints, int numConstraints) {
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    const int numObjects = objects.size();
    // Bullet numbers the dynamic bodies in the order of the world's objects. It also resets the
    // hit fraction of the static and kinematic ones, which nothing reads: hit fractions serve to
    // interpolate the motion of dynamic bodies.
    dynamic_.resize(0);
    for (int i = 0; i < numObjects; ++i) {
        btCollisionObject* object = objects[i];
        if (!object->isStaticOrKinematicObject()) {
            // Numbers run from 0 without gaps so that a tag can index unionFind_, and dynamic_
            // leads back to the object. With dynamic bodies at objects 1 and 3, the tags are 0 and
            // 1 and dynamic_ holds {1, 3}.
            object->setIslandTag(dynamic_.size());
            object->setCompanionId(-1);
            object->setHitFraction(1);
            dynamic_.push_back(i);
        } else {
            if (object->getIslandTag() != -1) object->setIslandTag(-1);
            if (object->getCompanionId() != -2) object->setCompanionId(-2);
        }
    }
    unionFind_.reset(dynamic_.size());

    // Every pair of two bodies that merge islands joins them, in the pairs' order, as Bullet's do:
    // the order decides which body's number an island gets, and so the order of the islands.
    btOverlappingPairCache* cache = world.getPairCache();
    const int numPairs = cache->getNumOverlappingPairs();
    const btBroadphasePair* pairs = numPairs > 0 ? cache->getOverlappingPairArrayPtr() : nullptr;
    for (int i = 0; i < numPairs; ++i) {
        // The flags and island tags read here lie beside the activation state.
        FetchPairBodiesAhead(pairs, i, numPairs, settings_.fetchAhead);
        const btCollisionObject* a = Client(pairs[i].m_pProxy0);
        const btCollisionObject* b = Client(pairs[i].m_pProxy1);
        // Static, kinematic and no-response objects do not merge islands. This keeps tag -1 from
        // being used as a union-find index, and keeps medals that merely share a table from
        // becoming one island.
        if (a && a->mergesSimulationIslands() && b && b->mergesSimulationIslands()) {
            unionFind_.unite(a->getIslandTag(), b->getIslandTag());
        }
    }
    for (int i = 0; i < numPredictive; ++i) {
        const btCollisionObject* a = predictive[i]->getBody0();
        const btCollisionObject* b = predictive[i]->getBody1();
        if (a && !a->isStaticOrKinematicObject() && b && !b->isStaticOrKinematicObject()) {
            unionFind_.unite(a->getIslandTag(), b->getIslandTag());
        }
    }
    for (int i = 0; i < numConstraints; ++i) {
        const btTypedConstraint* c = constraints[i];
        if (!c->isEnabled()) continue;
        const btRigidBody& a = c->getRigidBodyA();
        const btRigidBody& b = c->getRigidBodyB();
        if (!a.isStaticOrKinematicObject() && !b.isStaticOrKinematicObject()) {
            unionFind_.unite(a.getIslandTag(), b.getIslandTag());
        }
    }

    for (int k = 0; k < dynamic_.size(); ++k) {
        // The tags index unionFind_ until all joins are done; from here on they name the island,
        // shared by all its bodies. The set size in m_sz is no longer needed after the last join,
        // so it is overwritten with the object index. Find follows only m_id, so doing both in one
        // loop is sound.
        objects[dynamic_[k]]->setIslandTag(unionFind_.find(k));
        unionFind_.getElement(k).m_sz = dynamic_[k];
    }
}

void MedalIslands::Solve(btCollisionWorld& world, btConstraintSolver& solver, btContactSolverInfo& info,
                         btTypedConstraint* const* constraints, int numConstraints, btIDebugDraw* debugDrawer) {
    SortConstraints(constraints, numConstraints);
    btCollisionObjectArray& objects = world.getCollisionObjectArray();
    batchBodies_.resize(0);
    batchManifolds_.resize(0);
    batchConstraints_.resize(0);
    batchManifoldCount_ = 0;
    {
        BT_PROFILE("islandUnionFindAndQuickSort");
        unionFind_.sortIslands();
        // Sleep states are settled before the manifolds are collected, since the collection skips
        // pairs asleep on both sides and may then wake single bodies again.
        UpdateSleeping(objects.size() > 0 ? &objects[0] : nullptr);
        CollectManifolds();
    }
    BT_PROFILE("processIslands");
    SortManifolds();
    const int numElements = unionFind_.getNumElements();
    const int numManifolds = keyed_.size();
    // Two cursors move through the manifolds: startManifold through keyed_, which includes the
    // empty ones, and startSorted through sorted_, which does not. An island with three keyed
    // entries, one of them null, has count 3 and touching 2, and moves the cursors by 3 and 2.
    // They advance past a sleeping island too, or the islands after it would find the wrong
    // manifolds.
    int startManifold = 0, endManifold = 1, startSorted = 0;
    for (int start = 0, end = 0; start < numElements; start = end) {
        const int island = unionFind_.getElement(start).m_id;
        bool sleeping = true;
        for (end = start; end < numElements && unionFind_.getElement(end).m_id == island; ++end) {
            btCollisionObject* body = objects[unionFind_.getElement(end).m_sz];
            islandBodies_.push_back(body);
            // Tested afresh here because a kinematic body may have woken one member during the
            // collection; a single active body is enough to have the whole island solved.
            if (body->isActive()) sleeping = false;
        }
        int count = 0, touching = 0;
        btPersistentManifold** first = nullptr;
        if (startManifold < numManifolds && keyed_[startManifold].island == island) {
            for (endManifold = startManifold; endManifold < numManifolds && keyed_[endManifold].island == island;
                 ++endManifold) {
                touching += keyed_[endManifold].manifold != nullptr;
            }
            count = endManifold - startManifold;
            // Stays null for an island with only empty manifolds, where startSorted may already be
            // at the end of sorted_.
            if (touching) first = &sorted_[startSorted];
        }
        if (!sleeping) {
            AddIsland(world, solver, info, first, touching, count, island,
                      constraints_.size() ? &constraints_[0] : nullptr, constraints_.size(), debugDrawer);
        }
        if (count) startManifold = endManifold;
        startSorted += touching;
        islandBodies_.resize(0);
    }
    // Solves what is left below the batch size. When every island was solved on its own, this
    // still calls the solver, with null pointers and zero counts.
    SolveBatch(world, solver, info, debugDrawer);
}

void MedalIslands::UpdateSleeping(btCollisionObject** objects) {
    // Bullet's deactivation: an island whose bodies all wait to sleep goes to sleep, a sleeping
    // body in an awake island wakes. Bodies under contact sleeping never deactivate this way.
    const int numElements = unionFind_.getNumElements();
    for (int start = 0, end = 0; start < numElements; start = end) {
        const int island = unionFind_.getElement(start).m_id;
        for (end = start + 1; end < numElements && unionFind_.getElement(end).m_id == island; ++end) {
        }
        bool allSleeping = true;
        // One body that is active or may not deactivate keeps the whole island awake, so the scan
        // stops at the first. States other than those two count as ready to sleep.
        for (int k = start; k < end && allSleeping; ++k) {
            int state = objects[unionFind_.getElement(k).m_sz]->getActivationState();
            allSleeping = state != ACTIVE_TAG && state != DISABLE_DEACTIVATION;
        }
        for (int k = start; k < end; ++k) {
            btCollisionObject* body = objects[unionFind_.getElement(k).m_sz];
            if (allSleeping) {
                body->setActivationState(ISLAND_SLEEPING);
            } else if (body->getActivationState() == ISLAND_SLEEPING) {
                // The body is not made fully active: it may go back to sleep with its island as
                // soon as no member is active, but its timer starts again from zero.
                body->setActivationState(WANTS_DEACTIVATION);
                body->setDeactivationTime(0);
            }
        }
    }
}

void MedalIslands::CollectManifolds() {
    const int numManifolds = dispatcher_.getNumManifolds();
    btPersistentManifold** manifolds = numManifolds > 0 ? dispatcher_.getInternalManifoldPointer() : nullptr;
    // Entry i describes manifold i, so the two arrays are walked with one index and the manifolds
    // themselves are not read here.
    const MedalDispatcher::ManifoldEntry* entries = dispatcher_.manifoldEntries();
    const int ahead = settings_.fetchAhead;
    keyed_.resize(0);
    for (int i = 0; i < numManifolds; ++i) {
        if (i + ahead < numManifolds) {
            // The flags and activation state read here lie beside the island tag and companion.
            FetchBodyState(entries[i + ahead].body0);
            FetchBodyState(entries[i + ahead].body1);
        }
        const MedalDispatcher::ManifoldEntry& e = entries[i];
        const btCollisionObject* a = e.body0;
        const btCollisionObject* b = e.body1;
        if (a->getActivationState() == ISLAND_SLEEPING && b->getActivationState() == ISLAND_SLEEPING) continue;
        // A moving kinematic body wakes what it touches; static and kinematic ones, which are
        // most of what it touches, do not wake.
        if (a->isKinematicObject() && a->getActivationState() != ISLAND_SLEEPING && a->hasContactResponse()) {
            b->activate();
        }
        if (b->isKinematicObject() && b->getActivationState() != ISLAND_SLEEPING && b->hasContactResponse()) {
            a->activate();
        }
        if (dispatcher_.needsResponse(a, b)) keyed_.push_back({IslandOf(*a, *b), e.mayTouch ? manifolds[i] : nullptr});
    }
}

void MedalIslands::SortManifolds() {
    // Bullet's quick sort of the manifolds by island, on the island numbers instead of the
    // manifolds: it compares and swaps the same way, so the order comes out the same.
    keyed_.quickSort([](const Keyed& l, const Keyed& r) { return l.island < r.island; });
    // Empty manifolds are dropped only after the sort. Quick sort is not stable, so leaving them
    // out earlier would change the swaps and with them the order of the rest.
    sorted_.resizeNoInitialize(0);
    for (int i = 0; i < keyed_.size(); ++i) {
        if (keyed_[i].manifold) sorted_.push_back(keyed_[i].manifold);
    }
}

void MedalIslands::SortConstraints(btTypedConstraint* const* constraints, int numConstraints) {
    // Sorts a copy of the pointers, so the world's own constraint order is left as it was.
    constraints_.resize(numConstraints);
    for (int i = 0; i < numConstraints; ++i) constraints_[i] = constraints[i];
    constraints_.quickSort(
        [](const btTypedConstraint* l, const btTypedConstraint* r) { return IslandOf(l) < IslandOf(r); });
}

void MedalIslands::AddIsland(btCollisionWorld& world, btConstraintSolver& solver, btContactSolverInfo& info,
                             btPersistentManifold** manifolds, int numManifolds, int batched, int island,
                             btTypedConstraint** constraints, int numConstraints, btIDebugDraw* debugDrawer) {
    btTypedConstraint** first = nullptr;
    int count = 0;
    int i = 0;
    while (i < numConstraints && IslandOf(constraints[i]) != island) ++i;
    // The constraints are sorted by island, so those of one island are adjacent and can be passed
    // as a pointer and a count. For islands {0, 2, 2, 5}, island 2 starts at index 1 with count 2.
    if (i < numConstraints) first = &constraints[i];
    for (; i < numConstraints; ++i) {
        if (IslandOf(constraints[i]) == island) ++count;
    }
    if (info.m_minimumSolverBatchSize <= 1) {
        solver.solveGroup(&islandBodies_[0], islandBodies_.size(), manifolds, numManifolds, first, count, info,
                          debugDrawer, world.getDispatcher());
        return;
    }
    // Small islands are gathered into one group until it holds enough rows to be worth a call.
    for (int k = 0; k < islandBodies_.size(); ++k) batchBodies_.push_back(islandBodies_[k]);
    for (int k = 0; k < numManifolds; ++k) batchManifolds_.push_back(manifolds[k]);
    batchManifoldCount_ += batched;
    for (int k = 0; k < count; ++k) batchConstraints_.push_back(first[k]);
    // The size is constraints plus manifolds, empty ones included, and it must exceed the minimum.
    // With a minimum of 4, one constraint and three manifolds wait; one more manifold from the
    // next island makes 5 and solves both islands together. An island is never split between
    // batches.
    if (batchConstraints_.size() + batchManifoldCount_ > info.m_minimumSolverBatchSize) {
        SolveBatch(world, solver, info, debugDrawer);
    }
}

void MedalIslands::SolveBatch(btCollisionWorld& world, btConstraintSolver& solver, btContactSolverInfo& info,
                              btIDebugDraw* debugDrawer) {
    solver.solveGroup(batchBodies_.size() ? &batchBodies_[0] : nullptr, batchBodies_.size(),
                      batchManifolds_.size() ? &batchManifolds_[0] : nullptr, batchManifolds_.size(),
                      batchConstraints_.size() ? &batchConstraints_[0] : nullptr, batchConstraints_.size(), info,
                      debugDrawer, world.getDispatcher());
    // All four are reset together so that no island is solved twice; resizing to zero keeps the
    // arrays' capacity for the next batch.
    batchBodies_.resize(0);
    batchManifolds_.resize(0);
    batchConstraints_.resize(0);
    batchManifoldCount_ = 0;
}

}  // namespace medal
