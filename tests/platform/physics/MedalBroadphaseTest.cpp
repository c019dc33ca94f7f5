#include <algorithm>
#include <cmath>
#include <memory>
#include <ostream>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/physics/MedalBroadphase.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal {
namespace {

struct Scene {
    const char* name;
    // As the game does (PhysicsSettings::ApplyTo); without it Bullet moves the boxes of bodies
    // asleep to its tree of fixed boxes, and back when they wake.
    bool refreshEveryBox;
    // How far a box's broadphase volume reaches beyond it (gDbvtMargin); less than nothing, a
    // volume need not hold its box.
    float margin;
    // Substeps a filter callback keeps the shelf's pairs out, a filter that changes its answer
    // while the boxes stay; 0: Bullet's filter of groups and masks alone.
    int shelfFilteredFor;
    int medals;
    int substeps;
};
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

constexpr float kSubstep = 1.0f / 180.0f;
constexpr float kRadius = 0.045f;
constexpr float kHalfThickness = 0.0075f;
constexpr float kFallen = -0.5f;        // below the table: the medal goes back to the drop zone
constexpr int kDropEvery = 4;           // substeps between two medals dropped
constexpr int kTeleportEvery = 37;      // a medal of the pile put back to the drop zone in one go
constexpr int kRejoinEvery = 23;        // a medal leaves the world and comes back where it is
constexpr int kFreezeEvery = 7;         // a medal frozen as contact sleeping does, or a frozen one woken
constexpr float kMass = 0.01f;
constexpr int kMedalGroup = 2;
constexpr int kShelfGroup = 4;
constexpr int kThroughShelf = btBroadphaseProxy::AllFilter & ~kShelfGroup;  // the mask of a medal the shelf passes

// Bullet's filter, and while `shelfOut` no pair of the shelf.
struct ShelfFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
        if (shelfOut && ((a->m_collisionFilterGroup | b->m_collisionFilterGroup) & kShelfGroup)) return false;
        return (a->m_collisionFilterGroup & b->m_collisionFilterMask) &&
               (b->m_collisionFilterGroup & a->m_collisionFilterMask);
    }
    bool shelfOut = true;
};

// Medals dropped on a table with a shelf sliding back and forth over it, stepped in a plain
// Bullet world with the given broadphase. Medals that fall off come back from above as new
// broadphase boxes; now and then a medal of the pile leaves and rejoins where it is, half of the
// time with a filter that lets it through the shelf (the game changes a filter only this way),
// one is put back to the drop zone without leaving the world, and one is frozen (static and
// asleep) or woken. Every step of it is fixed by the seed, so two worlds whose broadphases agree
// agree in everything.
class ShelfTable {
public:
    ShelfTable(const Scene& scene, std::unique_ptr<btDbvtBroadphase> broadphase)
        : scene_(scene),
          marginBefore_(gDbvtMargin),
          broadphase_(std::move(broadphase)),
          world_(&dispatcher_, broadphase_.get(), &solver_, &config_) {
        settings_.broadphaseMargin = scene.margin;
        settings_.ApplyTo(world_, dispatcher_);
        world_.setForceUpdateAllAabbs(scene.refreshEveryBox);
        world_.setGravity(btVector3(0, -9.81f, 0));
        if (scene.shelfFilteredFor > 0) world_.getPairCache()->setOverlapFilterCallback(&filter_);
        Add(table_, btTransform::getIdentity(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::AllFilter);
        shelf_.setCollisionFlags(shelf_.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        shelf_.setActivationState(DISABLE_DEACTIVATION);
        shelfState_.setWorldTransform(ShelfPose(0));
        Add(shelf_, ShelfPose(0), kShelfGroup, btBroadphaseProxy::AllFilter);
        medalShape_.calculateLocalInertia(kMass, inertia_);
    }
    ~ShelfTable() {
        for (int i = world_.getNumCollisionObjects() - 1; i >= 0; --i) {
            world_.removeCollisionObject(world_.getCollisionObjectArray()[i]);
        }
        gDbvtMargin = marginBefore_;  // Bullet's global, read by every other world
    }

    void Substep() {
        ++substep_;
        shelfState_.setWorldTransform(ShelfPose(substep_));
        if (substep_ == scene_.shelfFilteredFor) filter_.shelfOut = false;
        if (substep_ % kDropEvery == 0 && static_cast<int>(medals_.size()) < scene_.medals) {
            medals_.push_back(std::make_unique<btRigidBody>(kMass, nullptr, &medalShape_, inertia_));
            medals_.back()->setFriction(0.4f);
            Add(*medals_.back(), DropPose(), kMedalGroup, btBroadphaseProxy::AllFilter);
        }
        for (auto& m : medals_) {
            if (m->getWorldTransform().getOrigin().y() < kFallen) Rejoin(*m, DropPose(), btBroadphaseProxy::AllFilter);
        }
        if (!medals_.empty() && substep_ % kRejoinEvery == 0) {
            btRigidBody& m = Pick();
            Rejoin(m, m.getWorldTransform(), rejoins_++ % 2 == 0 ? kThroughShelf : btBroadphaseProxy::AllFilter);
        }
        if (!medals_.empty() && substep_ % kTeleportEvery == 0) {
            btRigidBody& m = Pick();
            Thaw(m);
            m.setWorldTransform(DropPose());
        }
        if (!medals_.empty() && substep_ % kFreezeEvery == 0) {
            btRigidBody& m = Pick();
            if (m.isStaticObject()) {
                Thaw(m);
            } else {
                m.setLinearVelocity(btVector3(0, 0, 0));
                m.setAngularVelocity(btVector3(0, 0, 0));
                m.setMassProps(0, btVector3(0, 0, 0));
                m.forceActivationState(ISLAND_SLEEPING);
            }
        }
        world_.stepSimulation(kSubstep, 0);
        CountBoxChanges();
    }

    // Each pair as the scene numbers of its two bodies, in the order of the cache.
    std::vector<std::pair<int, int>> Pairs() {
        std::vector<std::pair<int, int>> ids;
        const btBroadphasePairArray& pairs = broadphase_->getOverlappingPairCache()->getOverlappingPairArray();
        for (int i = 0; i < pairs.size(); ++i) {
            ids.emplace_back(Id(pairs[i].m_pProxy0), Id(pairs[i].m_pProxy1));
        }
        return ids;
    }
    // Times a box got a new broadphase volume (left its fattened volume, was put elsewhere, went
    // to the tree of fixed boxes or came back from it).
    long volumeChanges() const { return volumeChanges_; }
    long returnsFromFixed() const { return returnsFromFixed_; }

private:
    void Add(btRigidBody& body, const btTransform& pose, int group, int mask) {
        body.setWorldTransform(pose);
        body.setInterpolationWorldTransform(pose);
        if (body.getUserIndex() < 0) body.setUserIndex(nextId_++);
        world_.addRigidBody(&body, group, mask);
    }
    void Rejoin(btRigidBody& body, const btTransform& pose, int mask) {
        world_.removeRigidBody(&body);
        // Joining static, the world would leave it out of the bodies it moves.
        Thaw(body);
        Add(body, pose, kMedalGroup, mask);
    }
    void Thaw(btRigidBody& body) {
        body.setMassProps(kMass, inertia_);
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
        body.forceActivationState(ACTIVE_TAG);
    }
    btRigidBody& Pick() { return *medals_[std::uniform_int_distribution<std::size_t>(0, medals_.size() - 1)(random_)]; }
    btTransform DropPose() {
        std::uniform_real_distribution<float> across(-0.25f, 0.25f), tilt(-0.6f, 0.6f);
        return btTransform(btQuaternion(tilt(random_), tilt(random_), tilt(random_)),
                           btVector3(across(random_), 0.15f + 0.1f * across(random_), across(random_)));
    }
    static btTransform ShelfPose(int substep) {
        const float phase = 0.02f * static_cast<float>(substep);
        return btTransform(btQuaternion::getIdentity(), btVector3(0, 0.03f, -0.2f + 0.15f * std::sin(phase)));
    }
    static int Id(const btBroadphaseProxy* proxy) {
        return static_cast<const btCollisionObject*>(proxy->m_clientObject)->getUserIndex();
    }
    void CountBoxChanges() {
        volumes_.resize(nextId_);
        fixed_.resize(nextId_);
        const btCollisionObjectArray& objects = world_.getCollisionObjectArray();
        for (int i = 0; i < objects.size(); ++i) {
            const auto* proxy = static_cast<const btDbvtProxy*>(objects[i]->getBroadphaseHandle());
            const int id = objects[i]->getUserIndex();
            volumeChanges_ += NotEqual(volumes_[id], proxy->leaf->volume);
            volumes_[id] = proxy->leaf->volume;
            const bool fixed = proxy->stage == btDbvtBroadphase::STAGECOUNT;
            returnsFromFixed_ += fixed_[id] && !fixed;
            fixed_[id] = fixed;
        }
    }

    Scene scene_;
    btScalar marginBefore_;
    PhysicsSettings settings_;
    btDefaultCollisionConfiguration config_;
    btCollisionDispatcher dispatcher_{&config_};
    std::unique_ptr<btDbvtBroadphase> broadphase_;
    btSequentialImpulseConstraintSolver solver_;
    ShelfFilter filter_;
    btDiscreteDynamicsWorld world_;
    btBoxShape tableShape_{btVector3(0.3f, 0.05f, 0.3f)};
    btRigidBody table_{0, nullptr, &tableShape_};
    btBoxShape shelfShape_{btVector3(0.3f, 0.03f, 0.1f)};
    btDefaultMotionState shelfState_;
    btRigidBody shelf_{0, &shelfState_, &shelfShape_};
    btCylinderShape medalShape_{btVector3(kRadius, kHalfThickness, kRadius)};
    btVector3 inertia_;
    std::vector<std::unique_ptr<btRigidBody>> medals_;
    std::mt19937 random_{20261223};
    std::vector<btDbvtVolume> volumes_;  // by body
    std::vector<bool> fixed_;            // by body: its box in the fixed tree
    int substep_ = 0;
    int nextId_ = 0;
    int rejoins_ = 0;
    long volumeChanges_ = 0;
    long returnsFromFixed_ = 0;
};

class MedalBroadphaseScene : public ::testing::TestWithParam<Scene> {};

// The pair cache holds the same pairs in the same order as with Bullet's broadphase after every
// substep, while boxes leave their volumes, jump, freeze, wake, leave the world and come back.
TEST_P(MedalBroadphaseScene, KeepsBulletsPairsInBulletsOrder) {
    const Scene& scene = GetParam();
    ShelfTable bullets(scene, std::make_unique<btDbvtBroadphase>());
    ShelfTable ours(scene, std::make_unique<MedalBroadphase>());
    std::size_t most = 0;
    for (int i = 0; i < scene.substeps; ++i) {
        bullets.Substep();
        ours.Substep();
        const std::vector<std::pair<int, int>> expected = bullets.Pairs();
        ASSERT_EQ(ours.Pairs(), expected) << "substep " << i;
        most = std::max(most, expected.size());
    }
    // The scene is what it claims: a pile with many pairs whose boxes change their volumes often.
    EXPECT_GT(most, static_cast<std::size_t>(scene.medals));
    EXPECT_GT(bullets.volumeChanges(), 4L * scene.substeps);
    if (!scene.refreshEveryBox) {
        EXPECT_GT(bullets.returnsFromFixed(), scene.substeps / 40) << "boxes of woken medals back from the fixed tree";
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, MedalBroadphaseScene,
                         ::testing::Values(Scene{"EveryBoxRefreshed", true, 0.005f, 0, 80, 1500},
                                           Scene{"MovingBoxesOnly", false, 0.005f, 0, 80, 2400},
                                           Scene{"VolumesSmallerThanBoxes", false, -0.002f, 0, 80, 2400},
                                           Scene{"FilterLetsTheShelfInLate", true, 0.005f, 700, 80, 1500}),
                         [](const ::testing::TestParamInfo<Scene>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace medal
