#include "platform/physics/MedalConstraintSolver.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <xmmintrin.h>

#include "platform/physics/PhysicsSettings.h"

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

MedalConstraintSolver::MedalConstraintSolver(const PhysicsSettings& settings) : settings_(settings) {}

bool MedalConstraintSolver::NeedsBulletRows(btPersistentManifold** manifolds, int numManifolds,
                                            const btContactSolverInfo& info) const {
    if (m_tmpSolverNonContactConstraintPool.size() > 0 || !(info.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS) ||
        (info.m_solverMode & SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
        return true;
    }
    for (int i = 0; i < numManifolds; ++i) {
        for (int j = 0; j < manifolds[i]->getNumContacts(); ++j) {
            const btManifoldPoint& cp = manifolds[i]->getContactPoint(j);
            if (cp.m_combinedRollingFriction > 0 || cp.m_combinedSpinningFriction > 0) return true;
        }
    }
    return false;
}

void MedalConstraintSolver::convertContacts(btPersistentManifold** manifolds, int numManifolds,
                                            const btContactSolverInfo& info) {
    patches_.clear();
    patched_ = !NeedsBulletRows(manifolds, numManifolds, info);
    if (!patched_) {
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, numManifolds, info);
        return;
    }
    for (int i = 0; i < numManifolds; ++i) ConvertManifold(*manifolds[i], info);
}

void MedalConstraintSolver::ConvertManifold(btPersistentManifold& manifold, const btContactSolverInfo& info) {
    auto* objA = const_cast<btCollisionObject*>(manifold.getBody0());
    auto* objB = const_cast<btCollisionObject*>(manifold.getBody1());
    const int idA = getOrInitSolverBody(*objA, info.m_timeStep);
    const int idB = getOrInitSolverBody(*objB, info.m_timeStep);
    if (m_tmpSolverBodyPool[idA].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[idB].m_invMass.fuzzyZero()) return;
    const int firstContact = m_tmpSolverContactConstraintPool.size();
    btScalar relaxation = info.m_sor;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        btManifoldPoint& cp = manifold.getContactPoint(j);
        // Written so that a NaN distance is skipped, as Bullet skips it.
        if (!(cp.getDistance() <= manifold.getContactProcessingThreshold())) continue;
        btSolverConstraint& row = m_tmpSolverContactConstraintPool.expandNonInitializing();
        row.m_solverBodyIdA = idA;
        row.m_solverBodyIdB = idB;
        row.m_originalContactPoint = &cp;
        setupContactConstraint(row, idA, idB, cp, info, relaxation,
                               cp.getPositionWorldOnA() - objA->getWorldTransform().getOrigin(),
                               cp.getPositionWorldOnB() - objB->getWorldTransform().getOrigin());
    }
    const int count = m_tmpSolverContactConstraintPool.size() - firstContact;
    auto point = [this](int row) -> btManifoldPoint& {
        return *static_cast<btManifoldPoint*>(m_tmpSolverContactConstraintPool[row].m_originalContactPoint);
    };
    // Fewer than four points are a rim on a face or on a rim, or a face reaching over another's
    // edge. Each point keeps its own friction there, as in Bullet: with patches on three points
    // the played table of the pusher tests had a medal sink 2.9 mm into its top.
    if (count < 4) {
        for (int k = firstContact; k < firstContact + count; ++k) {
            btManifoldPoint& cp = point(k);
            Patch patch{k, 1, m_tmpSolverContactFrictionConstraintPool.size(), 0};
            AddFriction(patch, cp.m_normalWorldOnB, cp.getPositionWorldOnA(), cp.getPositionWorldOnB(), cp, objA, objB,
                        relaxation, info);
            patches_.push_back(patch);
        }
        return;
    }
    Patch patch{firstContact, count, m_tmpSolverContactFrictionConstraintPool.size(), 0};
    btVector3 centre(0, 0, 0), normal(0, 0, 0);
    for (int k = firstContact; k < firstContact + count; ++k) {
        centre += point(k).getPositionWorldOnB();
        normal += point(k).m_normalWorldOnB;
    }
    centre /= btScalar(count);
    btManifoldPoint& first = point(firstContact);
    normal = normal.fuzzyZero() ? first.m_normalWorldOnB : normal.normalized();
    // The patch acts at one place on B's surface for both bodies. A's side of a point that does
    // not touch lies above that surface; an anchor averaged over such points reads a medal rocking
    // on its edge as sliding, and friction against that slip kept a stack of ten wobbling.
    AddFriction(patch, normal, centre, centre, first, objA, objB, relaxation, info);
    AddTwist(patch, normal, centre, first, objA, objB, relaxation);
    patches_.push_back(patch);
}

void MedalConstraintSolver::AddFriction(Patch& patch, const btVector3& normal, const btVector3& onA,
                                        const btVector3& onB, btManifoldPoint& cp, btCollisionObject* objA,
                                        btCollisionObject* objB, btScalar relaxation, const btContactSolverInfo& info) {
    const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[patch.firstContact];
    const int idA = contact.m_solverBodyIdA, idB = contact.m_solverBodyIdB;
    btVector3 tangent1, tangent2;
    btPlaneSpace1(normal, tangent1, tangent2);
    for (const btVector3& tangent : {tangent1, tangent2}) {
        btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
        row.m_frictionIndex = patch.firstContact;
        setupFrictionConstraint(row, tangent, idA, idB, cp, onA - objA->getWorldTransform().getOrigin(),
                                onB - objB->getWorldTransform().getOrigin(), objA, objB, relaxation, info);
        ++patch.frictionCount;
    }
    // Bullet writes each point's friction impulses back through this index.
    for (int k = patch.firstContact; k < patch.firstContact + patch.contactCount; ++k) {
        m_tmpSolverContactConstraintPool[k].m_frictionIndex = patch.firstFriction;
    }
}

void MedalConstraintSolver::AddTwist(Patch& patch, const btVector3& normal, const btVector3& centre,
                                     btManifoldPoint& cp, btCollisionObject* objA, btCollisionObject* objB,
                                     btScalar relaxation) {
    btScalar spread = 0;
    for (int k = patch.firstContact; k < patch.firstContact + patch.contactCount; ++k) {
        const auto* p = static_cast<const btManifoldPoint*>(m_tmpSolverContactConstraintPool[k].m_originalContactPoint);
        btVector3 d = p->getPositionWorldOnB() - centre;
        spread += (d - normal * normal.dot(d)).length();
    }
    const btScalar radius = settings_.twistRadiusFactor * spread / btScalar(patch.contactCount);
    if (!(radius > 0)) return;
    const btSolverConstraint& contact = m_tmpSolverContactConstraintPool[patch.firstContact];
    btSolverConstraint& row = m_tmpSolverContactFrictionConstraintPool.expandNonInitializing();
    row.m_frictionIndex = patch.firstContact;
    setupTorsionalFrictionConstraint(row, normal, contact.m_solverBodyIdA, contact.m_solverBodyIdB, cp,
                                     cp.m_combinedFriction * radius, centre - objA->getWorldTransform().getOrigin(),
                                     centre - objB->getWorldTransform().getOrigin(), objA, objB, relaxation);
    // Two bodies that cannot turn about the normal (inertia given as zero) have no twist to stop.
    if (std::isfinite(row.m_jacDiagABInv)) {
        ++patch.frictionCount;
    } else {
        btConstraintArray& pool = m_tmpSolverContactFrictionConstraintPool;
        pool.resizeNoInitialize(pool.size() - 1);
    }
}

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
    if (!patched_) {
        return btSequentialImpulseConstraintSolver::solveSingleIteration(
            iteration, bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    }
    if (iteration >= info.m_numIterations) return 0;
    const int patchCount = static_cast<int>(patches_.size());
    if (info.m_solverMode & SOLVER_RANDMIZE_ORDER) {
        // Bullet fills the friction order with 0, 1, 2 ... for each friction row; there are fewer
        // patches than rows, so its first entries serve as the patches' order.
        Shuffle(m_orderTmpConstraintPool, m_tmpSolverContactConstraintPool.size());
        Shuffle(m_orderFrictionConstraintPool, patchCount);
    }
    float residual = 0;
    for (int j = 0, n = m_tmpSolverContactConstraintPool.size(); j < n; ++j) {
        const btSolverConstraint& c = m_tmpSolverContactConstraintPool[m_orderTmpConstraintPool[j]];
        residual = std::max(residual, SolveRow(m_tmpSolverBodyPool[c.m_solverBodyIdA], m_tmpSolverBodyPool[c.m_solverBodyIdB],
                                               c, c.m_lowerLimit, SIMD_INFINITY));
    }
    for (int j = 0; j < patchCount; ++j) {
        const Patch& p = patches_[m_orderFrictionConstraintPool[j]];
        float normal = 0;
        for (int k = p.firstContact; k < p.firstContact + p.contactCount; ++k) {
            normal += m_tmpSolverContactConstraintPool[k].m_appliedImpulse;
        }
        if (!(normal > 0)) continue;
        btSolverConstraint* rows = &m_tmpSolverContactFrictionConstraintPool[p.firstFriction];
        btSolverBody& a = m_tmpSolverBodyPool[rows[0].m_solverBodyIdA];
        btSolverBody& b = m_tmpSolverBodyPool[rows[0].m_solverBodyIdB];
        for (int k = 0; k < p.frictionCount; ++k) {
            float limit = rows[k].m_friction * normal;
            residual = std::max(residual, SolveRow(a, b, rows[k], -limit, limit));
        }
    }
    return residual;
}

}  // namespace medal
