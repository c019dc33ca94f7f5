/*
 * Runs the same pile of medals in two Bullet worlds, one with Bullet's dispatcher and one with
 * ours, and requires bit-equal poses and the same contact counts. Both worlds are built alike and
 * stepped in the same way, with some medals frozen halfway in one of the piles, so a difference
 * can come only from the dispatcher. The test also holds our dispatcher's manifold entries against
 * the manifolds they describe. A last test puts in a near callback of its own and counts that it
 * is called for the idle pairs as well.
 */
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/physics/ContactSleeping.h"
#include "platform/physics/MedalCollision.h"
#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal {
namespace {

struct Pile {
    const char* name;
    int medals;
    bool sortedPairs;  // Bullet's deterministic pair order
    // Medals frozen halfway, as contact sleeping freezes a still one: static and asleep. The pairs
    // of two of them are left out, and ours reads no further into them than their bodies' state.
    int frozen;
};
// GoogleTest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const Pile& p, std::ostream* os) { *os << p.name; }

// A plain Bullet world of medals dropped in a tilted column onto a box, driven by Bullet's
// dispatcher or by ours.
class DropWorld {
public:
    // The initialisers run in the order the members are declared, not the order written here:
    // settings, sleeping and configuration have to exist before the dispatcher, and the
    // dispatcher, broadphase and solver before the world.
    DropWorld(const Pile& pile, bool ours)
        : dispatcher_(ours ? std::make_unique<MedalDispatcher>(&config_, sleeping_)
                           : std::make_unique<btCollisionDispatcher>(&config_)),
          medals_(settings_),
          world_(dispatcher_.get(), &broadphase_, &solver_, &config_) {
        // Done for either dispatcher, so that both worlds collide medals by the same registration.
        medals_.Register(*dispatcher_, config_);
        world_.getDispatchInfo().m_deterministicOverlappingPairs = pile.sortedPairs;
        world_.getSolverInfo().m_numIterations = settings_.solverIterations;
        btTransform groundPose = btTransform::getIdentity();
        // The box is 0.1 high on each side of its centre, so its top is at y = 0, the height the
        // test checks the medals against.
        groundPose.setOrigin(btVector3(0, -0.1f, 0));
        ground_.setWorldTransform(groundPose);
        world_.addRigidBody(&ground_);
        btVector3 inertia;
        medal_.calculateLocalInertia(0.01f, inertia);
        for (int i = 0; i < pile.medals; ++i) {
            // Tilts repeat every 5 medals and places every 9, each medal 0.025 above the last.
            // Medal 4, for example, is tilted by 0.4 rad at (0.03, 0.12, 0.03). Sideways steps of
            // 0.03 are less than the radius of 0.045, so neighbours land on each other.
            btTransform pose(btQuaternion(btVector3(1, 0, 1).normalized(), 0.1f * static_cast<float>(i % 5)),
                             btVector3(0.03f * static_cast<float>(i % 3), 0.02f + 0.025f * static_cast<float>(i),
                                       0.03f * static_cast<float>(i / 3 % 3)));
            bodies_.push_back(std::make_unique<btRigidBody>(0.01f, nullptr, &medal_, inertia));
            bodies_.back()->setWorldTransform(pose);
            world_.addRigidBody(bodies_.back().get());
        }
    }
    // The bodies, the box and the shapes are declared after the world and so are destroyed before
    // it. Bullet's world still goes through the bodies it holds when it is destroyed, so they have
    // to be taken out here first.
    ~DropWorld() {
        for (auto& b : bodies_) world_.removeRigidBody(b.get());
        world_.removeRigidBody(&ground_);
    }

    void Step(int substeps) {
        // With 0 as the most substeps Bullet makes one step of exactly the time given, without
        // collecting left-over time or interpolating. 180 of them are one second.
        for (int i = 0; i < substeps; ++i) world_.stepSimulation(1.0f / 180.0f, 0);
    }
    // The first medals, the lowest of the column.
    void Freeze(int medals) {
        // The count must not exceed the medals of the pile; nothing here checks it.
        for (int i = 0; i < medals; ++i) {
            btRigidBody& b = *bodies_[i];
            b.setLinearVelocity(btVector3(0, 0, 0));
            b.setAngularVelocity(btVector3(0, 0, 0));
            // Mass 0 makes the body static but leaves the inertia tensor in world axes as it was,
            // so that is worked out again on the next line.
            b.setMassProps(0, btVector3(0, 0, 0));
            b.updateInertiaTensor();
            b.forceActivationState(ISLAND_SLEEPING);
        }
    }
    int PairsOfTwoAsleep() {
        btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
        int asleep = 0;
        for (int i = 0; i < pairs.size(); ++i) {
            auto* a = static_cast<btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
            auto* b = static_cast<btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
            // Counts pairs with the box too, since a static body joins Bullet's world asleep.
            asleep += !a->isActive() && !b->isActive();
        }
        return asleep;
    }
    int Pairs() { return world_.getPairCache()->getNumOverlappingPairs(); }
    const std::vector<std::unique_ptr<btRigidBody>>& bodies() const { return bodies_; }
    btCollisionDispatcher& dispatcher() { return *dispatcher_; }

private:
    PhysicsSettings settings_;
    ContactSleeping sleeping_{settings_};  // holds no body: nothing here is carried
    btDefaultCollisionConfiguration config_;
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    MedalCollision medals_;
    btDbvtBroadphase broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    btDiscreteDynamicsWorld world_;
    btBoxShape groundShape_{btVector3(1, 0.1f, 1)};
    btRigidBody ground_{0, nullptr, &groundShape_};
    btCylinderShape medal_{btVector3(0.045f, 0.0075f, 0.045f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
};

class MedalDispatch : public ::testing::TestWithParam<Pile> {};

// Compares with EXPECT_EQ rather than a tolerance: the solver works through contacts in turn, so
// even another order of the same manifolds could change the result.
TEST_P(MedalDispatch, MovesEveryBodyExactlyAsBulletsDispatcherDoes) {
    DropWorld ours(GetParam(), true);
    DropWorld bullets(GetParam(), false);
    for (DropWorld* w : {&ours, &bullets}) {
        w->Step(180);
        w->Freeze(GetParam().frozen);
        w->Step(180);
    }
    if (GetParam().frozen > 0) {
        // Besides those with the box, which is asleep as every static body is.
        EXPECT_GT(ours.PairsOfTwoAsleep(), GetParam().frozen) << "frozen medals touch each other";
    }
    for (std::size_t i = 0; i < ours.bodies().size(); ++i) {
        const btTransform& a = ours.bodies()[i]->getWorldTransform();
        const btTransform& b = bullets.bodies()[i]->getWorldTransform();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(a.getOrigin()[axis], b.getOrigin()[axis]) << "medal " << i << " axis " << axis;
            for (int col = 0; col < 3; ++col) EXPECT_EQ(a.getBasis()[axis][col], b.getBasis()[axis][col]);
        }
        EXPECT_GT(a.getOrigin().y(), 0.0f) << "medal " << i << " stays on the box";
    }
    // Stops the test on a difference, because the loop below reads both worlds' manifolds by the
    // same index.
    ASSERT_EQ(ours.dispatcher().getNumManifolds(), bullets.dispatcher().getNumManifolds());
    // Our entries follow the manifolds through every release, and an entry that says empty is.
    const MedalDispatcher::ManifoldEntry* entries =
        static_cast<const MedalDispatcher&>(ours.dispatcher()).manifoldEntries();
    int knownEmpty = 0;
    for (int i = 0; i < ours.dispatcher().getNumManifolds(); ++i) {
        const btPersistentManifold* m = ours.dispatcher().getManifoldByIndexInternal(i);
        EXPECT_EQ(m->getNumContacts(), bullets.dispatcher().getManifoldByIndexInternal(i)->getNumContacts())
            << "manifold " << i;
        EXPECT_EQ(entries[i].body0, m->getBody0()) << "manifold " << i;
        EXPECT_EQ(entries[i].body1, m->getBody1()) << "manifold " << i;
        // Only one direction is a promise: an entry without mayTouch must have no contacts, while
        // one with it may turn out empty.
        if (!entries[i].mayTouch) {
            EXPECT_EQ(m->getNumContacts(), 0) << "manifold " << i;
            ++knownEmpty;
        }
    }
    if (GetParam().medals >= 40) {
        EXPECT_GT(knownEmpty, 0) << "neighbours whose boxes overlap do not all touch";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Piles, MedalDispatch,
    ::testing::Values(Pile{"OneMedalOnTheBox", 1, false, 0},
                      Pile{"AFewMedals", 3, false, 0},
                      Pile{"AHeap", 40, false, 0},
                      Pile{"AHeapWithSortedPairs", 40, true, 0},
                      Pile{"AHeapHalfFrozen", 40, false, 20}),
    [](const ::testing::TestParamInfo<Pile>& info) { return std::string(info.param.name); });

// Global because Bullet takes the near callback as a plain function pointer, with no room for data
// of the caller's.
int gNearCalls = 0;

void CountingNearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    ++gNearCalls;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

// Only Bullet's own near callback is known to leave a pair of two inactive bodies alone; a near
// callback set by someone else may want those pairs too.
TEST(MedalDispatchCallback, AnotherNearCallbackIsGivenEveryPairTheIdleOnesToo) {
    DropWorld ours(Pile{"AHeapHalfFrozen", 40, false, 20}, true);
    ours.Step(180);
    ours.Freeze(20);
    ours.Step(1);
    // Without an idle pair the count below would come out the same even if idle pairs were
    // skipped.
    ASSERT_GT(ours.PairsOfTwoAsleep(), 0);
    ours.dispatcher().setNearCallback(CountingNearCallback);
    gNearCalls = 0;
    ours.Step(1);
    // Bullet updates the pairs at the start of a step, before it dispatches them, so the number
    // read after the step is the number that step dispatched.
    EXPECT_EQ(gNearCalls, ours.Pairs());
}

}  // namespace
}  // namespace medal
