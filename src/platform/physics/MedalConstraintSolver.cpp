#include "platform/physics/MedalConstraintSolver.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <xmmintrin.h>

#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Prefetch.h"

namespace medal {

namespace {

using Row = MedalConstraintSolver::Row;
using Velocity = MedalConstraintSolver::Velocity;

// Lanes x, y, z; the fourth lane of a row's vector holds one of its scalars.
const __m128 kXyz = _mm_castsi128_ps(_mm_set_epi32(0, -1, -1, -1));

__m128 Xyz(const float* v) { return _mm_and_ps(_mm_load_ps(v), kXyz); }

void Store(float* to, const btVector3& v, float fourth) {
    to[0] = v.x();
    to[1] = v.y();
    to[2] = v.z();
    to[3] = fourth;
}

// Velocity change of the row's two bodies along its direction since the iterations began, as the
// two sums Bullet forms (in lanes 0 and 1), each added up in Bullet's order (x + y, then + z) so
// that the result is bit for bit Bullet's: the pile is chaotic enough that a rounding difference
// changes how it falls. The fourth lanes of the products, a row scalar times a velocity's zero,
// end up in the transposed fourth vector, which is not summed.
inline __attribute__((always_inline)) __m128 RowVelocities(const Velocity& a, const Velocity& b, const Row& c) {
    __m128 p0 = _mm_mul_ps(_mm_load_ps(c.normalA), _mm_load_ps(a.linear));
    __m128 p1 = _mm_mul_ps(_mm_load_ps(c.turnA), _mm_load_ps(a.angular));
    __m128 p2 = _mm_mul_ps(_mm_load_ps(c.normalB), _mm_load_ps(b.linear));
    __m128 p3 = _mm_mul_ps(_mm_load_ps(c.turnB), _mm_load_ps(b.angular));
    _MM_TRANSPOSE4_PS(p0, p1, p2, p3);
    const __m128 dots = _mm_add_ps(_mm_add_ps(p0, p1), p2);
    // Lanes 0 and 1 of dots hold A's two dot products, lanes 2 and 3 B's.
    const __m128 firsts = _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(2, 0, 2, 0));
    const __m128 seconds = _mm_shuffle_ps(dots, dots, _MM_SHUFFLE(3, 1, 3, 1));
    return _mm_add_ps(firsts, seconds);
}

inline __attribute__((always_inline)) void Apply(Velocity& body, const float* linear, const float* angular,
                                                 __m128 j) {
    _mm_store_ps(body.linear, _mm_add_ps(_mm_load_ps(body.linear), _mm_mul_ps(Xyz(linear), j)));
    _mm_store_ps(body.angular, _mm_add_ps(_mm_load_ps(body.angular), _mm_mul_ps(Xyz(angular), j)));
}

// Asks for every line of `count` rows side by side.
inline void FetchRows(const Row* first, std::size_t count) {
    const char* at = reinterpret_cast<const char*>(first);
    for (std::size_t line = 0; line < count * sizeof(Row); line += 64) Fetch(at + line);
}

// One row clamped to [lower, upper] (lane 0); returns in lane 0 the squared velocity change it
// made, which the solver's early stop compares. All in registers: a float set into a vector goes
// through an integer register on the way.
inline __attribute__((always_inline)) __m128 SolveRow(Velocity& a, Velocity& b, Row& c, __m128 lower, __m128 upper) {
    const __m128 on = RowVelocities(a, b, c);
    const __m128 applied = _mm_load_ss(&c.applied);
    const __m128 jacDiagInv = _mm_load_ss(&c.jacDiagInv);
    __m128 impulse = _mm_sub_ss(_mm_load_ss(&c.rhs), _mm_mul_ss(applied, _mm_load_ss(&c.cfm)));
    impulse = _mm_sub_ss(impulse, _mm_mul_ss(on, jacDiagInv));
    impulse = _mm_sub_ss(impulse, _mm_mul_ss(_mm_shuffle_ps(on, on, _MM_SHUFFLE(1, 1, 1, 1)), jacDiagInv));
    // Clamped without a branch: in a shuffled pile whether a row clamps is a coin toss each time,
    // and a mispredicted branch costs more than the row's arithmetic.
    const __m128 sum = _mm_add_ss(applied, impulse);
    const __m128 clamped = _mm_min_ss(_mm_max_ss(sum, lower), upper);
    const __m128 cut = _mm_cmpneq_ss(clamped, sum);
    impulse = _mm_or_ps(_mm_and_ps(cut, _mm_sub_ss(clamped, applied)), _mm_andnot_ps(cut, impulse));
    _mm_store_ss(&c.applied, clamped);
    const __m128 j = _mm_shuffle_ps(impulse, impulse, _MM_SHUFFLE(0, 0, 0, 0));
    Apply(a, c.linearA, c.angularA, j);
    Apply(b, c.linearB, c.angularB, j);
    const __m128 residual = _mm_mul_ss(impulse, _mm_load_ss(&c.inverseJacDiag));
    return _mm_mul_ss(residual, residual);
}

// std::max(residual, row) in lane 0: maxss keeps its second operand when the first is not larger.
inline __m128 Larger(__m128 residual, __m128 row) { return _mm_max_ss(row, residual); }

// Bullet applies an impulse j of a row to a body as j x normal x inverse mass x linear factor and
// j x angular component x angular factor; with the factors multiplied in first the result is the
// same for factors of one, which every body of the table has. A body without an original (Bullet's
// shared fixed body) takes no impulse.
inline __attribute__((always_inline)) void StoreRowSide(float* linear, float* angular, const btSolverBody& body,
                                                        const btVector3& normal, const btVector3& angularComponent) {
    btVector3 zero(0, 0, 0);
    bool moves = body.m_originalBody != nullptr;
    btVector3 l = moves ? normal * body.internalGetInvMass() * body.m_linearFactor : zero;
    btVector3 a = moves ? angularComponent * body.internalGetAngularFactor() : zero;
    for (int k = 0; k < 3; ++k) {
        linear[k] = l[k];
        angular[k] = a[k];
    }
}

}  // namespace

MedalConstraintSolver::MedalConstraintSolver(const PhysicsSettings& settings) : settings_(settings) {}

bool MedalConstraintSolver::NeedsBulletRows(btPersistentManifold** manifolds, int numManifolds,
                                            const btContactSolverInfo& info) const {
    if (m_tmpSolverNonContactConstraintPool.size() > 0 || !(info.m_solverMode & SOLVER_USE_2_FRICTION_DIRECTIONS) ||
        (info.m_solverMode & SOLVER_INTERLEAVE_CONTACT_AND_FRICTION_CONSTRAINTS)) {
        return true;
    }
    const int ahead = settings_.fetchAhead;
    for (int i = 0; i < numManifolds; ++i) {
        if (i + ahead < numManifolds) {
            FetchManifoldTail(manifolds[i + ahead]);
            FetchPointFrictions(manifolds[i + ahead]);
        }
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
    contacts_.clear();
    frictions_.clear();
    sources_.clear();
    patched_ = !NeedsBulletRows(manifolds, numManifolds, info);
    if (!patched_) {
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, numManifolds, info);
        return;
    }
    // The bodies of a manifold are read from its tail, which has to arrive first. A row is set up
    // from nearly every field of its point, and the first of them read, the distance, is on the
    // point's second line.
    const int far = 2 * settings_.fetchAhead, near = settings_.fetchAhead;
    for (int i = 0; i < numManifolds; ++i) {
        if (i + far < numManifolds) {
            FetchManifold(manifolds[i + far]);
            // The contact processing threshold, which ConvertManifold reads, lies next to the
            // companion numbers, past the tail.
            Fetch(&manifolds[i + far]->m_companionIdA);
        }
        if (i + near < numManifolds) {
            Fetch(manifolds[i + near]->getBody0());
            Fetch(manifolds[i + near]->getBody1());
        }
        ConvertManifold(*manifolds[i], info);
    }
}

void MedalConstraintSolver::ConvertManifold(btPersistentManifold& manifold, const btContactSolverInfo& info) {
    auto* objA = const_cast<btCollisionObject*>(manifold.getBody0());
    auto* objB = const_cast<btCollisionObject*>(manifold.getBody1());
    const int idA = getOrInitSolverBody(*objA, info.m_timeStep);
    const int idB = getOrInitSolverBody(*objB, info.m_timeStep);
    if (m_tmpSolverBodyPool[idA].m_invMass.fuzzyZero() && m_tmpSolverBodyPool[idB].m_invMass.fuzzyZero()) return;
    const int firstContact = static_cast<int>(contacts_.size());
    btScalar relaxation = info.m_sor;
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
        btManifoldPoint& cp = manifold.getContactPoint(j);
        // Written so that a NaN distance is skipped, as Bullet skips it.
        if (!(cp.getDistance() <= manifold.getContactProcessingThreshold())) continue;
        btSolverConstraint& row = scratch_;
        row.m_solverBodyIdA = idA;
        row.m_solverBodyIdB = idB;
        row.m_originalContactPoint = &cp;
        setupContactConstraint(row, idA, idB, cp, info, relaxation,
                               cp.getPositionWorldOnA() - objA->getWorldTransform().getOrigin(),
                               cp.getPositionWorldOnB() - objB->getWorldTransform().getOrigin());
        AddContact(row, cp);
    }
    const int count = static_cast<int>(contacts_.size()) - firstContact;
    auto point = [this](int row) -> btManifoldPoint& { return *sources_[row].point; };
    // Fewer than four points are a rim on a face or on a rim, or a face reaching over another's
    // edge. Each point keeps its own friction there, as in Bullet: with patches on three points
    // the played table of the pusher tests had a medal sink 2.9 mm into its top.
    if (count < 4) {
        for (int k = firstContact; k < firstContact + count; ++k) {
            btManifoldPoint& cp = point(k);
            Patch patch{k, 1, static_cast<int>(frictions_.size()), 0};
            AddFriction(patch, cp.m_normalWorldOnB, cp.getPositionWorldOnA(), cp.getPositionWorldOnB(), cp, objA, objB,
                        relaxation, info);
            patches_.push_back(patch);
        }
        return;
    }
    Patch patch{firstContact, count, static_cast<int>(frictions_.size()), 0};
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

void MedalConstraintSolver::AddContact(const btSolverConstraint& c, btManifoldPoint& cp) {
    Row r;
    PackRow(r, c, c.m_rhs, c.m_appliedImpulse, c.m_lowerLimit);
    contacts_.push_back(r);
    sources_.push_back({&cp, 0, c.m_rhsPenetration, c.m_appliedPushImpulse});
}

void MedalConstraintSolver::AddFrictionRow(Patch& patch, const btSolverConstraint& c) {
    Row r;
    PackRow(r, c, c.m_rhs, c.m_appliedImpulse, c.m_friction);
    frictions_.push_back(r);
    ++patch.frictionCount;
}

void MedalConstraintSolver::AddFriction(Patch& patch, const btVector3& normal, const btVector3& onA,
                                        const btVector3& onB, btManifoldPoint& cp, btCollisionObject* objA,
                                        btCollisionObject* objB, btScalar relaxation, const btContactSolverInfo& info) {
    const int idA = contacts_[patch.firstContact].bodyA, idB = contacts_[patch.firstContact].bodyB;
    btVector3 tangent1, tangent2;
    btPlaneSpace1(normal, tangent1, tangent2);
    for (const btVector3& tangent : {tangent1, tangent2}) {
        btSolverConstraint& row = scratch_;
        setupFrictionConstraint(row, tangent, idA, idB, cp, onA - objA->getWorldTransform().getOrigin(),
                                onB - objB->getWorldTransform().getOrigin(), objA, objB, relaxation, info);
        AddFrictionRow(patch, row);
    }
    for (int k = patch.firstContact; k < patch.firstContact + patch.contactCount; ++k) {
        sources_[k].firstFriction = patch.firstFriction;
    }
}

void MedalConstraintSolver::AddTwist(Patch& patch, const btVector3& normal, const btVector3& centre,
                                     btManifoldPoint& cp, btCollisionObject* objA, btCollisionObject* objB,
                                     btScalar relaxation) {
    btScalar spread = 0;
    for (int k = patch.firstContact; k < patch.firstContact + patch.contactCount; ++k) {
        btVector3 d = sources_[k].point->getPositionWorldOnB() - centre;
        spread += (d - normal * normal.dot(d)).length();
    }
    const btScalar radius = settings_.twistRadiusFactor * spread / btScalar(patch.contactCount);
    if (!(radius > 0)) return;
    const Row& contact = contacts_[patch.firstContact];
    btSolverConstraint& row = scratch_;
    setupTorsionalFrictionConstraint(row, normal, contact.bodyA, contact.bodyB, cp, cp.m_combinedFriction * radius,
                                     centre - objA->getWorldTransform().getOrigin(),
                                     centre - objB->getWorldTransform().getOrigin(), objA, objB, relaxation);
    // Two bodies that cannot turn about the normal (inertia given as zero) have no twist to stop.
    if (!std::isfinite(row.m_jacDiagABInv)) return;
    AddFrictionRow(patch, row);
}

void MedalConstraintSolver::PackRow(Row& r, const btSolverConstraint& c, float rhs, float applied, float limit) const {
    Store(r.normalA, c.m_contactNormal1, rhs);
    Store(r.turnA, c.m_relpos1CrossNormal, c.m_cfm);
    Store(r.normalB, c.m_contactNormal2, c.m_jacDiagABInv);
    Store(r.turnB, c.m_relpos2CrossNormal, applied);
    StoreRowSide(r.linearA, r.angularA, m_tmpSolverBodyPool[c.m_solverBodyIdA], c.m_contactNormal1,
                 c.m_angularComponentA);
    StoreRowSide(r.linearB, r.angularB, m_tmpSolverBodyPool[c.m_solverBodyIdB], c.m_contactNormal2,
                 c.m_angularComponentB);
    r.limit = limit;
    r.inverseJacDiag = 1.0f / c.m_jacDiagABInv;
    r.bodyA = c.m_solverBodyIdA;
    r.bodyB = c.m_solverBodyIdB;
}

void MedalConstraintSolver::PackVelocities(bool push) {
    if (static_cast<int>(velocities_.size()) < m_tmpSolverBodyPool.size()) {
        velocities_.resize(m_tmpSolverBodyPool.size());
    }
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
        const btSolverBody& b = m_tmpSolverBodyPool[i];
        Store(velocities_[i].linear, push ? b.m_pushVelocity : b.m_deltaLinearVelocity, 0);
        Store(velocities_[i].angular, push ? b.m_turnVelocity : b.m_deltaAngularVelocity, 0);
    }
}

void MedalConstraintSolver::UnpackVelocities(bool push) {
    for (int i = 0; i < m_tmpSolverBodyPool.size(); ++i) {
        btSolverBody& b = m_tmpSolverBodyPool[i];
        const Velocity& v = velocities_[i];
        (push ? b.m_pushVelocity : b.m_deltaLinearVelocity).setValue(v.linear[0], v.linear[1], v.linear[2]);
        (push ? b.m_turnVelocity : b.m_deltaAngularVelocity).setValue(v.angular[0], v.angular[1], v.angular[2]);
    }
}

void MedalConstraintSolver::SolveSplitImpulse(const btContactSolverInfo& info) {
    if (!info.m_splitImpulse) return;
    // Bullet's split impulse pass: the contact rows in the order they were set up, each pushing its
    // bodies apart by its penetration impulse, over the same compact rows (the penetration impulse
    // as the right-hand side, the push impulse as the applied one) and the bodies' push and turn
    // velocities. A row without penetration impulse does nothing in Bullet and is left out. The push
    // impulses are not kept: nothing after the pass reads them.
    pushRows_.clear();
    for (std::size_t i = 0; i < contacts_.size(); ++i) {
        if (sources_[i].penetrationRhs == 0) continue;
        pushRows_.push_back(contacts_[i]);
        pushRows_.back().rhs = sources_[i].penetrationRhs;
        pushRows_.back().applied = sources_[i].pushImpulse;
    }
    if (pushRows_.empty()) return;
    PackVelocities(true);
    // An iteration that moves nothing leaves the next one nothing to do: Bullet's early stop
    // saves time without changing the result.
    const __m128 infinity = _mm_set_ss(SIMD_INFINITY);
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        __m128 residual = _mm_setzero_ps();
        for (Row& c : pushRows_) {
            residual = Larger(residual, SolveRow(velocities_[c.bodyA], velocities_[c.bodyB], c,
                                                 _mm_load_ss(&c.limit), infinity));
        }
        if (_mm_cvtss_f32(residual) <= info.m_leastSquaresResidualThreshold) break;
    }
    UnpackVelocities(true);
}

void MedalConstraintSolver::WriteBack(const btContactSolverInfo& info) {
    // As Bullet's write-back with warm starting; the patched rows always have two friction
    // directions.
    if (info.m_solverMode & SOLVER_USE_WARMSTARTING) {
        for (std::size_t i = 0; i < contacts_.size(); ++i) {
            btManifoldPoint& p = *sources_[i].point;
            const int friction = sources_[i].firstFriction;
            p.m_appliedImpulse = contacts_[i].applied;
            p.m_appliedImpulseLateral1 = frictions_[friction].applied;
            p.m_appliedImpulseLateral2 = frictions_[friction + 1].applied;
        }
    }
    UnpackVelocities(false);
}

float MedalConstraintSolver::SolveIteration(const btContactSolverInfo& info) {
    const int contacts = static_cast<int>(contacts_.size());
    const int patchCount = static_cast<int>(patches_.size());
    if ((info.m_solverMode & SOLVER_RANDMIZE_ORDER) && contacts > 0) {
        shuffle_(m_btSeed2, contactOrder_.data(), contacts);
        shuffle_(m_btSeed2, patchOrder_.data(), patchCount);
    }
    __m128 residual = _mm_setzero_ps();
    const __m128 infinity = _mm_set_ss(SIMD_INFINITY);
    const int* order = contactOrder_.data();
    const int ahead = settings_.solverPrefetchDistance;
    for (int j = 0; j < contacts; ++j) {
        if (j + ahead < contacts) FetchRows(&contacts_[order[j + ahead]], 1);
        if (j + ahead / 2 < contacts) {
            const Row& next = contacts_[order[j + ahead / 2]];
            Fetch(&velocities_[next.bodyA]);
            Fetch(&velocities_[next.bodyB]);
        }
        Row& c = contacts_[order[j]];
        residual = Larger(residual,
                          SolveRow(velocities_[c.bodyA], velocities_[c.bodyB], c, _mm_load_ss(&c.limit), infinity));
    }
    const int* patchOrder = patchOrder_.data();
    for (int j = 0; j < patchCount; ++j) {
        if (j + ahead < patchCount) {
            // The patch's two rows along the surface, which every patch has. Its twist row as well
            // measured 1.3 % slower at 1200 medals: the requests crowd out those the rows wait on.
            const Patch& next = patches_[patchOrder[j + ahead]];
            FetchRows(&frictions_[next.firstFriction], 2);
            Fetch(&contacts_[next.firstContact]);
        }
        const Patch& p = patches_[patchOrder[j]];
        float normal = 0;
        for (int k = p.firstContact; k < p.firstContact + p.contactCount; ++k) normal += contacts_[k].applied;
        if (!(normal > 0)) continue;
        Row* rows = &frictions_[p.firstFriction];
        Velocity& a = velocities_[rows[0].bodyA];
        Velocity& b = velocities_[rows[0].bodyB];
        for (int k = 0; k < p.frictionCount; ++k) {
            float limit = rows[k].limit * normal;
            residual = Larger(residual, SolveRow(a, b, rows[k], _mm_set_ss(-limit), _mm_set_ss(limit)));
        }
    }
    return _mm_cvtss_f32(residual);
}

btScalar MedalConstraintSolver::solveGroupCacheFriendlyIterations(btCollisionObject** bodies, int numBodies,
                                                                  btPersistentManifold** manifolds, int numManifolds,
                                                                  btTypedConstraint** constraints, int numConstraints,
                                                                  const btContactSolverInfo& info,
                                                                  btIDebugDraw* debugDrawer) {
    if (!patched_) {
        return btSequentialImpulseConstraintSolver::solveGroupCacheFriendlyIterations(
            bodies, numBodies, manifolds, numManifolds, constraints, numConstraints, info, debugDrawer);
    }
    // Bullet's setup starts both orders at 0, 1, 2 ... for every island.
    contactOrder_.resize(contacts_.size());
    std::iota(contactOrder_.begin(), contactOrder_.end(), 0);
    patchOrder_.resize(patches_.size());
    std::iota(patchOrder_.begin(), patchOrder_.end(), 0);
    SolveSplitImpulse(info);
    PackVelocities(false);
    // Bullet's loop: stop once an iteration's residual is within the threshold.
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        m_leastSquaresResidual = SolveIteration(info);
        if (m_leastSquaresResidual <= info.m_leastSquaresResidualThreshold) break;
    }
    WriteBack(info);
    return 0;
}

}  // namespace medal
