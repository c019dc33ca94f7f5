#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/physics/ContactSleeping.h"
#include "platform/physics/MedalCollision.h"
#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/MedalDynamicsWorld.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal {
namespace {

struct Scene {
    const char* name;
    int piles;              // columns of medals, far enough apart to be islands of their own
    int medalsPerPile;
    int frozenEvery;        // every n-th medal made static and asleep as contact sleeping does; 0: none
    bool pusher;            // a kinematic box sliding into the first pile
    bool joint;             // the two lowest medals of the first pile held together by a constraint
    bool bulletSleeping;    // the bodies deactivate as Bullet does, and a late medal wakes a pile
    int batchSize;          // the solver's minimum batch size: 1 solves every island alone
    int substeps;
    bool medalContacts = false;  // medals are cylinders with the medal contacts, in both worlds
};
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

// Counts the groups the world hands to the solver.
class CountingSolver : public btSequentialImpulseConstraintSolver {
public:
    btScalar solveGroup(btCollisionObject** bodies, int numBodies, btPersistentManifold** manifolds, int numManifolds,
                        btTypedConstraint** constraints, int numConstraints, const btContactSolverInfo& info,
                        btIDebugDraw* debugDrawer, btDispatcher* dispatcher) override {
        ++groups;
        return btSequentialImpulseConstraintSolver::solveGroup(bodies, numBodies, manifolds, numManifolds, constraints,
                                                               numConstraints, info, debugDrawer, dispatcher);
    }
    long groups = 0;
};

// Flat bodies dropped in columns onto a box, in Bullet's own world or in ours, built in the same
// order so that both start from the same pairs. With the medal contacts, our dispatcher knows the
// empty manifolds of medals and our islands leave them out; Bullet's world hands them all over.
class ColumnWorld {
public:
    ColumnWorld(const Scene& scene, bool ours) : scene_(scene) {
        if (ours) {
            auto dispatcher = std::make_unique<MedalDispatcher>(&config_, settings_, sleeping_);
            world_ = std::make_unique<MedalDynamicsWorld>(dispatcher.get(), &broadphase_, &solver_, &config_, settings_);
            dispatcher_ = std::move(dispatcher);
        } else {
            dispatcher_ = std::make_unique<btCollisionDispatcher>(&config_);
            world_ = std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), &broadphase_, &solver_, &config_);
        }
        if (scene.medalContacts) collision_.Register(*dispatcher_, config_);
        btConvexShape& medal = scene.medalContacts ? static_cast<btConvexShape&>(cylinder_) : box_;
        world_->getSolverInfo().m_minimumSolverBatchSize = scene.batchSize;
        btTransform groundPose = btTransform::getIdentity();
        groundPose.setOrigin(btVector3(0, -0.1f, 0));
        ground_.setWorldTransform(groundPose);
        world_->addRigidBody(&ground_);
        btVector3 inertia;
        medal.calculateLocalInertia(0.01f, inertia);
        for (int p = 0; p < scene.piles; ++p) {
            for (int i = 0; i < scene.medalsPerPile; ++i) {
                btTransform pose(btQuaternion(btVector3(1, 0, 1).normalized(), 0.08f * static_cast<float>(i % 4)),
                                 btVector3(0.3f * static_cast<float>(p) + 0.01f * static_cast<float>(i % 3),
                                           0.02f + 0.02f * static_cast<float>(i), 0.01f * static_cast<float>(i % 2)));
                AddMedal(medal, pose, inertia);
                if (scene.frozenEvery > 0 && i % scene.frozenEvery == scene.frozenEvery - 1) {
                    btRigidBody& b = *bodies_.back();
                    b.setMassProps(0, btVector3(0, 0, 0));
                    b.updateInertiaTensor();
                    b.forceActivationState(ISLAND_SLEEPING);
                }
            }
        }
        if (scene.pusher) {
            pusher_.setCollisionFlags(pusher_.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
            pusher_.forceActivationState(DISABLE_DEACTIVATION);
            pusher_.setWorldTransform(PusherPose(0));
            world_->addRigidBody(&pusher_);
        }
        if (scene.joint && scene.medalsPerPile >= 2) {
            joint_ = std::make_unique<btPoint2PointConstraint>(*bodies_[0], *bodies_[1], btVector3(0, 0.01f, 0),
                                                               btVector3(0, -0.01f, 0));
            world_->addConstraint(joint_.get(), true);
        }
        if (scene.bulletSleeping) {
            // Damped, so that rocking medals come to rest and Bullet lets them sleep.
            for (auto& b : bodies_) b->setDamping(0.5f, 0.8f);
            late_ = std::make_unique<btRigidBody>(0.01f, nullptr, &medal, inertia);
            late_->setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(0, 0.5f, 0)));
        } else {
            for (auto& b : bodies_) {
                if (!b->isStaticObject()) b->forceActivationState(DISABLE_DEACTIVATION);
            }
        }
    }
    ~ColumnWorld() {
        if (joint_) world_->removeConstraint(joint_.get());
        if (late_ && late_->isInWorld()) world_->removeRigidBody(late_.get());
        if (scene_.pusher) world_->removeRigidBody(&pusher_);
        for (auto& b : bodies_) world_->removeRigidBody(b.get());
        world_->removeRigidBody(&ground_);
    }

    void Step() {
        for (int i = 0; i < scene_.substeps; ++i) {
            if (scene_.pusher) pusher_.setWorldTransform(PusherPose(i + 1));
            // Long enough for Bullet to put the piles to sleep, then a medal falls on one.
            if (late_ && i == scene_.substeps * 3 / 4) world_->addRigidBody(late_.get());
            world_->stepSimulation(1.0f / 180.0f, 0);
        }
    }
    std::vector<const btRigidBody*> bodies() const {
        std::vector<const btRigidBody*> all;
        for (const auto& b : bodies_) all.push_back(b.get());
        if (late_) all.push_back(late_.get());
        return all;
    }
    long groups() const { return solver_.groups; }
    const std::vector<btVector3>& starts() const { return starts_; }

private:
    void AddMedal(btConvexShape& shape, const btTransform& pose, const btVector3& inertia) {
        bodies_.push_back(std::make_unique<btRigidBody>(0.01f, nullptr, &shape, inertia));
        bodies_.back()->setWorldTransform(pose);
        world_->addRigidBody(bodies_.back().get());
        starts_.push_back(pose.getOrigin());
    }
    static btTransform PusherPose(int substep) {
        return btTransform(btQuaternion::getIdentity(), btVector3(-0.2f + 0.0005f * static_cast<float>(substep), 0.04f, 0));
    }

    Scene scene_;
    PhysicsSettings settings_;
    btDefaultCollisionConfiguration config_;
    ContactSleeping sleeping_{settings_};
    MedalCollision collision_{settings_};
    std::unique_ptr<btCollisionDispatcher> dispatcher_;
    btDbvtBroadphase broadphase_;
    CountingSolver solver_;
    std::unique_ptr<btDiscreteDynamicsWorld> world_;
    btBoxShape groundShape_{btVector3(2, 0.1f, 2)};
    btRigidBody ground_{0, nullptr, &groundShape_};
    btBoxShape pusherShape_{btVector3(0.05f, 0.04f, 0.1f)};
    btRigidBody pusher_{0, nullptr, &pusherShape_};
    // Flat boxes: they come to rest on each other quickly enough for Bullet to let them sleep.
    btBoxShape box_{btVector3(0.04f, 0.0075f, 0.04f)};
    btCylinderShape cylinder_{btVector3(0.04f, 0.0075f, 0.04f)};
    std::vector<std::unique_ptr<btRigidBody>> bodies_;
    std::vector<btVector3> starts_;
    std::unique_ptr<btRigidBody> late_;
    std::unique_ptr<btPoint2PointConstraint> joint_;
};

class MedalIslandsScene : public ::testing::TestWithParam<Scene> {};

// The solver gets the same groups in the same order from our islands as from Bullet's, so every
// body ends bit for bit where Bullet's world puts it.
TEST_P(MedalIslandsScene, MovesEveryBodyExactlyAsBulletsIslandsDo) {
    ColumnWorld ours(GetParam(), true);
    ColumnWorld bullets(GetParam(), false);
    ours.Step();
    bullets.Step();
    EXPECT_EQ(ours.groups(), bullets.groups());
    // More groups than substeps: the scene has islands solved apart.
    EXPECT_GT(bullets.groups(), GetParam().substeps);
    std::vector<const btRigidBody*> a = ours.bodies(), b = bullets.bodies();
    ASSERT_EQ(a.size(), b.size());
    int moved = 0, sleeping = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const btTransform& pa = a[i]->getWorldTransform();
        const btTransform& pb = b[i]->getWorldTransform();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_EQ(pa.getOrigin()[axis], pb.getOrigin()[axis]) << "medal " << i << " axis " << axis;
            EXPECT_EQ(a[i]->getLinearVelocity()[axis], b[i]->getLinearVelocity()[axis]) << "medal " << i;
            for (int col = 0; col < 3; ++col) EXPECT_EQ(pa.getBasis()[axis][col], pb.getBasis()[axis][col]);
        }
        EXPECT_EQ(a[i]->getActivationState(), b[i]->getActivationState()) << "medal " << i;
        if (i < bullets.starts().size() && (pb.getOrigin() - bullets.starts()[i]).length() > 0.001f) ++moved;
        if (!b[i]->isStaticObject() && b[i]->getActivationState() == ISLAND_SLEEPING) ++sleeping;
    }
    EXPECT_GT(moved, 0) << "the piles settle";
    if (GetParam().bulletSleeping) {
        EXPECT_GT(sleeping, 0) << "the piles the late medal missed sleep";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, MedalIslandsScene,
    ::testing::Values(Scene{"SmallIslandsBatched", 6, 6, 0, false, false, false, 8, 240},
                      Scene{"EveryIslandAlone", 4, 6, 0, false, false, false, 1, 240},
                      Scene{"FrozenMedalsSplitThePiles", 3, 9, 3, false, false, false, 1, 240},
                      Scene{"KinematicPusher", 3, 6, 4, true, false, false, 1, 240},
                      Scene{"JointInAPile", 3, 6, 0, false, true, false, 1, 240},
                      Scene{"BulletPutsPilesToSleepAndWakesOne", 4, 2, 0, false, false, true, 1, 1200},
                      Scene{"MedalContactsBatched", 6, 6, 0, false, false, false, 8, 240, true},
                      Scene{"MedalContactsWithPusher", 3, 6, 4, true, false, false, 1, 240, true}),
    [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medal
