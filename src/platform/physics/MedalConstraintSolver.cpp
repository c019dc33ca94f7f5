#include "platform/physics/MedalConstraintSolver.h"

#include <algorithm>

#include <xmmintrin.h>

namespace medal {

namespace {

__m128 Load(const btVector3& v) { return _mm_loadu_ps(v.m_floats); }

// Lanes x, y, z; w is padding that Bullet never reads and that is left as it was.
const __m128 kXyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));

// Velocity change of the row's two bodies along its direction since the iterations began, as the
// two sums Bullet forms, each added up in Bullet's order (x + y, then + z) so that the result is
// bit for bit Bullet's: the pile is chaotic enough that a rounding difference changes how it falls.
void RowVelocities(const btSolverBody& a, const btSolverBody& b, const btSolverConstraint& c, float& onA, float& onB) {
    __m128 p0 = _mm_mul_ps(Load(c.m_contactNormal1), Load(a.m_deltaLinearVelocity));
    __m128 p1 = _mm_mul_ps(Load(c.m_relpos1CrossNormal), Load(a.m_deltaAngularVelocity));
    __m128 p2 = _mm_mul_ps(Load(c.m_contactNormal2), Load(b.m_deltaLinearVelocity));
    __m128 p3 = _mm_mul_ps(Load(c.m_relpos2CrossNormal), Load(b.m_deltaAngularVelocity));
    _MM_TRANSPOSE4_PS(p0, p1, p2, p3);
    alignas(16) float dots[4];
    _mm_store_ps(dots, _mm_add_ps(_mm_add_ps(p0, p1), p2));
    onA = dots[0] + dots[1];
    onB = dots[2] + dots[3];
}

void Apply(btSolverBody& body, const btVector3& normal, const btVector3& angular, float impulse) {
    if (!body.m_originalBody) return;
    __m128 j = _mm_set1_ps(impulse);
    __m128 linear = _mm_mul_ps(_mm_mul_ps(_mm_mul_ps(Load(normal), Load(body.m_invMass)), j), Load(body.m_linearFactor));
    __m128 turn = _mm_mul_ps(Load(angular), _mm_mul_ps(j, Load(body.m_angularFactor)));
    _mm_storeu_ps(body.m_deltaLinearVelocity.m_floats,
                  _mm_add_ps(Load(body.m_deltaLinearVelocity), _mm_and_ps(linear, kXyz)));
    _mm_storeu_ps(body.m_deltaAngularVelocity.m_floats,
                  _mm_add_ps(Load(body.m_deltaAngularVelocity), _mm_and_ps(turn, kXyz)));
}

// One row clamped to [lower, upper]; returns the squared velocity change it made, which the
// solver's early stop compares.
float SolveRow(btSolverBody& a, btSolverBody& b, const btSolverConstraint& c, float lower, float upper) {
    float onA, onB;
    RowVelocities(a, b, c, onA, onB);
    float impulse = c.m_rhs - c.m_appliedImpulse * c.m_cfm;
    impulse -= onA * c.m_jacDiagABInv;
    impulse -= onB * c.m_jacDiagABInv;
    float sum = c.m_appliedImpulse + impulse;
    if (sum < lower) {
        impulse = lower - c.m_appliedImpulse;
        c.m_appliedImpulse = lower;
    } else if (sum > upper) {
        impulse = upper - c.m_appliedImpulse;
        c.m_appliedImpulse = upper;
    } else {
        c.m_appliedImpulse = sum;
    }
    Apply(a, c.m_contactNormal1, c.m_angularComponentA, impulse);
    Apply(b, c.m_contactNormal2, c.m_angularComponentB, impulse);
    float residual = impulse * (1.0f / c.m_jacDiagABInv);
    return residual * residual;
}

}  // namespace

void MedalConstraintSolver::Shuffle(btAlignedObjectArray<int>& order, int count) {
    for (int j = 0; j < count; ++j) {
        int swap = btRandInt2(j + 1);
        std::swap(order[j], order[swap]);
    }
}

btScalar MedalConstraintSolver::solveSingleIteration(int iteration, btCollisionObject** bodies, int numBodies,
                                                     btPersistentManifold** manifolds, int numManifolds,
                                                     btTypedConstraint** constraints, int numConstraints,
                                                     const btContactSolverInfo& info, btIDebugDraw* debugDrawer) {
    if (numConstraints > 0 || m_tmpSolverNonContactConstraintPool.size() > 0 ||
        m_tmpSolverContactRollingFrictionConstraintPool.size() > 0 ||
        (info.m_solverMode & SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    }
    if (iteration >= info.m_numIterations) return 0;
    if (info.m_solverMode & SOLVER_RANDMIZE_ORDER) {
        // The order arrays can be longer than the pools; only the pools' own entries are shuffled.
        Shuffle(m_orderTmpConstraintPool, m_tmpSolverContactConstraintPool.size());
        Shuffle(m_orderFrictionConstraintPool, m_tmpSolverContactFrictionConstraintPool.size());
    }
    float residual = 0;
    for (int j = 0, n = m_tmpSolverContactConstraintPool.size(); j < n; ++j) {
        const btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
        residual = std::max(residual, SolveRow(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB],
                                               c, c.m_lowerLimit, SIMD_INFINITY));
    }
    for (int j = 0, n = m_tmpSolverContactFrictionConstraintPool.size(); j < n; ++j) {
        btSolverConstraint& c = m_tmpSolverContactFrictionConstraintPool[m_orderFrictionConstraintPool[j]];
        float normal = m_tmpSolverContactConstraintPool[c.m_frictionIndex].m_appliedImpulse;
        if (!(normal > 0)) continue;
        c.m_lowerLimit = -(c.m_friction * normal);
        c.m_upperLimit = c.m_friction * normal;
        residual = std::max(residual, SolveRow(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB],
                                               c, c.m_lowerLimit, c.m_upperLimit));
    }
    return residual;
}

}  // namespace medal
