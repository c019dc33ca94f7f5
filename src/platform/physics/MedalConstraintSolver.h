#pragma once
#include <vector>

#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>


namespace medal {

struct PhysicsSettings;

// Bullet's sequential-impulse solver with patch friction on face contacts and its row iteration
// over a compact copy of the rows. Bullet gives every contact point a normal row and two
// friction rows: twelve rows for a medal lying on another or on the table. A manifold of four
// points (a face on a face) keeps its normal rows but shares one friction patch: two friction rows
// at the centre of its points and a twist row about their mean normal, all limited by the sum of
// the manifold's normal impulses, seven rows in all. Smaller manifolds keep Bullet's rows. As in
// Bullet, normal rows are warm started from the last substep and friction rows start from zero.
// Islands holding joints or rolling friction go to Bullet's own conversion and iteration.
// Bullet's rows are 160 bytes and its solver bodies 256, and a row's iteration reads a row and
// the velocity changes of two bodies: shuffled each iteration over a pile's thousands of rows,
// that is several cache lines from all over the pools. The iterations here run over a copy of
// what they read, 128 bytes a row and 32 a body. Bullet's setup writes each row into one scratch
// row, packed into the copy at once, so Bullet's row pools stay empty: at 1200 medals they would
// be 4 MB a substep, written, read back, written again and read once more for the points' impulses,
// which are written here from the copy.
class MedalConstraintSolver : public btSequentialImpulseConstraintSolver {
public:
    explicit MedalConstraintSolver(const PhysicsSettings& settings);

    // Called once a substep with the world's counts, before any island is solved: the copies are
    // given room for every point the world's manifolds could hold, so that an island larger than
    // any before does not allocate in the middle of a step.
    void prepareSolve(int numBodies, int numManifolds) override;

    // A row as the iterations read it: Bullet's directions with the scalars in their fourth lanes,
    // and the velocity change per unit impulse on each body (Bullet's inverse mass and linear
    // factor times the normal, its angular component times the angular factor). A contact row's
    // limit is its lower limit, a friction row's its friction coefficient. Aligned to a cache
    // line, a row is two lines.
    struct alignas(64) Row {
        float normalA[3], rhs;
        float turnA[3], cfm;
        float normalB[3], jacDiagInv;
        float turnB[3], applied;
        float linearA[3], limit;
        // The residual of Bullet's early stop is the impulse divided by jacDiagInv.
        float angularA[3], inverseJacDiag;
        float linearB[3];
        int bodyA;
        float angularB[3];
        int bodyB;
    };
    // A solver body's velocity changes; the fourth lanes stay zero.
    struct alignas(32) Velocity {
        float linear[4];
        float angular[4];
    };

protected:
    void convertContacts(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& info) override;
    btScalar solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                               btPersistentManifold** manifolds, int numManifolds,
                                               btTypedConstraint** constraints, int numConstraints,
                                               const btContactSolverInfo& info, btIDebugDraw* debugDrawer) override;

private:
    // Normal rows that share friction rows: a face manifold's four points, or one point of a
    // smaller manifold. Its friction rows are the two along the surface, then the twist row if any.
    struct Patch {
        int firstContact;
        int contactCount;
        int firstFriction;
        int frictionCount;
    };

    // What a contact row gives back to its point after the iterations, and the split impulse's
    // right-hand side and start for it (Bullet's m_rhsPenetration and m_appliedPushImpulse).
    struct ContactSource {
        btManifoldPoint* point;
        // The first of the point's friction rows: its patch's two along the surface.
        int firstFriction;
        float penetrationRhs;
        float pushImpulse;
    };

    bool NeedsBulletRows(btPersistentManifold** manifolds, int numManifolds, const btContactSolverInfo& info) const;
    void ConvertManifold(btPersistentManifold& manifold, const btContactSolverInfo& info);
    void AddContact(const btSolverConstraint& c, btManifoldPoint& cp);
    // A friction row set up in the scratch row, packed as the patch's next one.
    void AddFrictionRow(Patch& patch, const btSolverConstraint& c);
    void AddFriction(Patch& patch, const btVector3& normal, const btVector3& onA, const btVector3& onB,
                     btManifoldPoint& cp, btCollisionObject* objA, btCollisionObject* objB, btScalar relaxation,
                     const btContactSolverInfo& info);
    void AddTwist(Patch& patch, const btVector3& normal, const btVector3& centre, btManifoldPoint& cp,
                  btCollisionObject* objA, btCollisionObject* objB, btScalar relaxation);
    void PackRow(Row& r, const btSolverConstraint& c, float rhs, float applied, float limit) const;
    // The bodies' push and turn velocities for the split impulse pass, else their velocity changes.
    void PackVelocities(bool push);
    void UnpackVelocities(bool push);
    void SolveSplitImpulse(const btContactSolverInfo& info);
    float SolveIteration(const btContactSolverInfo& info);
    // The impulses to the contact points, for warm starting, and the velocity changes to the bodies.
    void WriteBack(const btContactSolverInfo& info);

    const PhysicsSettings& settings_;
    // False while the island being solved went to Bullet's own rows.
    bool patched_ = false;
    std::vector<Patch> patches_;
    // The rows in the order they were set up, and what each contact row gives back.
    std::vector<Row> contacts_;
    std::vector<Row> frictions_;
    std::vector<ContactSource> sources_;
    // The contact rows with a penetration to push out, as the split impulse pass solves them.
    std::vector<Row> pushRows_;
    std::vector<Velocity> velocities_;
    // The orders the iterations shuffle: the contact rows, and the patches.
    std::vector<int> contactOrder_;
    std::vector<int> patchOrder_;
    // The island's manifolds that hold points, in the island's order.
    std::vector<btPersistentManifold*> touching_;
    // Where Bullet's setup writes the row being packed.
    btSolverConstraint scratch_;
};

}  // namespace medal
