/*
 * Solves one hand-built contact group twice, with the medal solver and with Bullet's sequential
 * impulse solver, and requires bit-equal results. Group's constructor places overlapping bodies
 * and fills in the contact points that collision detection would otherwise supply; Solve lets a
 * solver change them in place, and the test reads velocities, positions and impulses back. Since
 * solving overwrites its input, each solver needs a Group of its own, built from the same numbers.
 */
#include <memory>
#include <string>

#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include "platform/physics/MedalConstraintSolver.h"
#include "platform/physics/PhysicsSettings.h"

namespace medal {
namespace {

// A medal lying on the table, then a ball rolling on it, as one group handed to a solver: the
// medal's manifold comes first and has four points, which the medal solver would give a patch.
class Group {
public:
    Group(float rolling, float spinning) {
        btVector3 inertia;
        medalShape_.calculateLocalInertia(0.01f, inertia);
        medal_ = std::make_unique<btRigidBody>(0.01f, nullptr, &medalShape_, inertia);
        // The table's top is at y = 0, so a centre at 0.0075 - 0.0005 = 0.007 puts the medal's
        // underside at -0.0005, the distance given to its four points.
        medal_->setWorldTransform(At(btVector3(0, 0.0075f - 0.0005f, 0)));
        medal_->setLinearVelocity(btVector3(0.02f, -0.05f, 0));
        ballShape_.calculateLocalInertia(0.02f, inertia);
        ball_ = std::make_unique<btRigidBody>(0.02f, nullptr, &ballShape_, inertia);
        ball_->setWorldTransform(At(btVector3(0.3f, 0.03f - 0.0004f, 0)));
        ball_->setLinearVelocity(btVector3(0.5f, 0, 0));
        // Rolling without slipping: this spin about z moves the ball's lowest point at -0.5 along
        // x, which cancels the 0.5 of its centre.
        ball_->setAngularVelocity(btVector3(0, 0, -0.5f / 0.03f));
        table_.setWorldTransform(At(btVector3(0, -0.25f, 0)));
        medalOnTable_ = std::make_unique<btPersistentManifold>(medal_.get(), &table_, 0, 0.005f, 0.005f);
        for (const btVector3& rim : {btVector3(0.045f, 0, 0), btVector3(-0.045f, 0, 0), btVector3(0, 0, 0.045f),
                                     btVector3(0, 0, -0.045f)}) {
            Touch(*medalOnTable_, *medal_, rim, -0.0005f, 0, 0);
        }
        ballOnTable_ = std::make_unique<btPersistentManifold>(ball_.get(), &table_, 0, 0.005f, 0.005f);
        Touch(*ballOnTable_, *ball_, btVector3(0, 0, 0), -0.0004f, rolling, spinning);
    }

    void Solve(btConstraintSolver& solver) {
        btContactSolverInfo info;
        info.m_timeStep = 0.01f;
        info.m_numIterations = 10;
        info.m_warmstartingFactor = 1;
        info.m_splitImpulse = true;
        // Both overlaps, -0.0005 and -0.0004, are deeper than this threshold, so Bullet corrects
        // them with a separate push that moves the body without adding to its velocity. Velocities
        // alone would not show that push, so the medal's origin is compared too.
        info.m_splitImpulsePenetrationThreshold = -0.0001f;
        info.m_erp2 = 0.8f;
        // The row order is shuffled, and another order gives other results, so equality also needs
        // both solvers to draw the same random sequence.
        info.m_solverMode |= SOLVER_RANDMIZE_ORDER | SOLVER_USE_2_FRICTION_DIRECTIONS |
                             SOLVER_DISABLE_VELOCITY_DEPENDENT_FRICTION_DIRECTION;
        btCollisionObject* bodies[] = {medal_.get(), ball_.get()};
        btPersistentManifold* manifolds[] = {medalOnTable_.get(), ballOnTable_.get()};
        solver.solveGroup(bodies, 2, manifolds, 2, nullptr, 0, info, nullptr, nullptr);
    }

    const btRigidBody& medal() const { return *medal_; }
    const btRigidBody& ball() const { return *ball_; }
    const btPersistentManifold& medalOnTable() const { return *medalOnTable_; }

private:
    static btTransform At(const btVector3& origin) { return btTransform(btQuaternion::getIdentity(), origin); }

    // A point of `body` on the table's top straight below `offset` from its centre, with last
    // step's impulse to start from.
    void Touch(btPersistentManifold& m, const btRigidBody& body, const btVector3& offset, float distance,
               float rolling, float spinning) {
        btVector3 onB = body.getWorldTransform().getOrigin() + offset;
        onB.setY(0);
        // The normal points up from the table and a negative distance means overlap, so the body's
        // point lies below the table's.
        const btVector3 onA = onB + btVector3(0, distance, 0);
        btManifoldPoint p(body.getWorldTransform().invXform(onA), table_.getWorldTransform().invXform(onB),
                          btVector3(0, 1, 0), distance);
        // The constructor takes only body-local points. The solver reads world positions, and no
        // manifold refresh runs here to derive them.
        p.m_positionWorldOnA = onA;
        p.m_positionWorldOnB = onB;
        p.m_combinedFriction = 0.5f;
        p.m_combinedRollingFriction = rolling;
        p.m_combinedSpinningFriction = spinning;
        p.m_appliedImpulse = 0.0002f;
        btPlaneSpace1(p.m_normalWorldOnB, p.m_lateralFrictionDir1, p.m_lateralFrictionDir2);
        m.addManifoldPoint(p);
    }

    // Bodies keep plain pointers to their shapes and manifolds to their bodies; with the members
    // in this order, each is destroyed before what it points to.
    btBoxShape tableShape_{btVector3(1, 0.25f, 1)};
    btCylinderShape medalShape_{btVector3(0.045f, 0.0075f, 0.045f)};
    btSphereShape ballShape_{0.03f};
    btRigidBody table_{0, nullptr, &tableShape_};
    std::unique_ptr<btRigidBody> medal_;
    std::unique_ptr<btRigidBody> ball_;
    std::unique_ptr<btPersistentManifold> medalOnTable_;
    std::unique_ptr<btPersistentManifold> ballOnTable_;
};

struct FrictionCase {
    const char* name;
    float rolling;
    float spinning;
};

class BulletRowsForRollingFriction : public testing::TestWithParam<FrictionCase> {};

// The ball's friction sends the whole group to Bullet's rows and iterations, the medal's manifold
// too: the group comes out exactly as from Bullet's own solver, warm started once.
TEST_P(BulletRowsForRollingFriction, SolveTheGroupExactlyAsBulletsSolver) {
    const FrictionCase& c = GetParam();
    Group ours(c.rolling, c.spinning), bullets(c.rolling, c.spinning);
    PhysicsSettings settings;
    MedalConstraintSolver medalSolver(settings);
    btSequentialImpulseConstraintSolver bulletSolver;
    ours.Solve(medalSolver);
    bullets.Solve(bulletSolver);
    auto expectSame = [](const btVector3& a, const btVector3& b, const char* what) {
        // EXPECT_EQ allows no tolerance, so even a difference in rounding fails.
        for (int k = 0; k < 3; ++k) EXPECT_EQ(a[k], b[k]) << what << " " << k;
    };
    expectSame(ours.medal().getLinearVelocity(), bullets.medal().getLinearVelocity(), "medal velocity");
    expectSame(ours.medal().getAngularVelocity(), bullets.medal().getAngularVelocity(), "medal spin");
    expectSame(ours.medal().getWorldTransform().getOrigin(), bullets.medal().getWorldTransform().getOrigin(),
               "medal pushed to");
    expectSame(ours.ball().getLinearVelocity(), bullets.ball().getLinearVelocity(), "ball velocity");
    expectSame(ours.ball().getAngularVelocity(), bullets.ball().getAngularVelocity(), "ball spin");
    // Each impulse started at 0.0002 and is what a following step would warm start from, so a
    // mismatch matters even where the velocities agree.
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(ours.medalOnTable().getContactPoint(k).m_appliedImpulse,
                  bullets.medalOnTable().getContactPoint(k).m_appliedImpulse)
            << "point " << k;
    }
}

// Each case leaves the other coefficient at zero, so either kind of friction must be enough by
// itself.
INSTANTIATE_TEST_SUITE_P(Frictions, BulletRowsForRollingFriction,
                         testing::Values(FrictionCase{"Rolling", 0.01f, 0}, FrictionCase{"Spinning", 0, 0.01f}),
                         [](const testing::TestParamInfo<FrictionCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace medal
