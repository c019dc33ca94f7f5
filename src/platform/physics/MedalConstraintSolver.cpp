#include "platform/physics/MedalConstraintSolver.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <numeric>

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/PhysicsSettings.h"

namespace medal {

namespace {

using Row = MedalConstraintSolver::Row;
using Velocity = MedalConstraintSolver::Velocity;

// Four floats as one value. The compiler turns the arithmetic on them into vector instructions
// where the processor has them (SSE on x86-64, NEON on ARM) and into four scalar operations
// where it does not, from the same code.
typedef float Lanes __attribute__((vector_size(16)));
typedef std::int32_t LaneMask __attribute__((vector_size(16)));
constexpr LaneMask kXyz = {-1, -1, -1, 0};

// What the iterations read and write four floats at a time lies on 16-byte boundaries.
static_assert(sizeof(Lanes) == 4 * sizeof(float));
static_assert(offsetof(Row, turnA) == 16 && offsetof(Row, normalB) == 32 && offsetof(Row, turnB) == 48 &&
              offsetof(Row, linearA) == 64 && offsetof(Row, angularA) == 80 && offsetof(Row, linearB) == 96 &&
              offsetof(Row, angularB) == 112);
static_assert(sizeof(Row) == 128 && alignof(Row) % 16 == 0, "a row is two cache lines");
static_assert(offsetof(Velocity, angular) == 16 && alignof(Velocity) % 16 == 0);

Lanes Load(const float* v) {
    Lanes l;
    std::memcpy(&l, v, sizeof l);
    return l;
}

void Save(float* to, Lanes l) { std::memcpy(to, &l, sizeof l); }

// The x, y and z lanes; the fourth lane of a row's vector holds one of its scalars.
Lanes Xyz(const float* v) { return reinterpret_cast<Lanes>(reinterpret_cast<LaneMask>(Load(v)) & kXyz); }

void Store(float* to, const btVector3& v, float fourth) {
    to[0] = v.x();
    to[1] = v.y();
    to[2] = v.z();
    to[3] = fourth;
}

// Velocity change of the row's two bodies along its direction since the iterations began. The
// fourth lanes of the products, a row scalar times a velocity's zero, are not summed.
inline float RowVelocity(const Velocity& a, const Velocity& b, const Row& c) {
    const Lanes sum = Load(c.normalA) * Load(a.linear) + Load(c.turnA) * Load(a.angular) +
                      Load(c.normalB) * Load(b.linear) + Load(c.turnB) * Load(b.angular);
    return sum[0] + sum[1] + sum[2];
}

inline void Apply(Velocity& body, const float* linear, const float* angular, float impulse) {
    Save(body.linear, Load(body.linear) + Xyz(linear) * impulse);
    Save(body.angular, Load(body.angular) + Xyz(angular) * impulse);
}

// One row clamped to [lower, upper]; returns the squared velocity change it made, which the
// solver's early stop compares. The clamp is a min and a max rather than a branch: in a shuffled
// pile whether a row clamps is a coin toss each time.
inline float SolveRow(Velocity& a, Velocity& b, Row& c, float lower, float upper) {
    const float impulse = c.rhs - c.applied * c.cfm - RowVelocity(a, b, c) * c.jacDiagInv;
    const float applied = std::min(std::max(c.applied + impulse, lower), upper);
    const float change = applied - c.applied;
    c.applied = applied;
    Apply(a, c.linearA, c.angularA, change);
    Apply(b, c.linearB, c.angularB, change);
    const float residual = change * c.inverseJacDiag;
    return residual * residual;
}

// Fisher-Yates over order[0, count), from a 32-bit linear congruential generator whose high bits
// pick the swap by a multiplication and a shift, with no division on the way. The generator's
// state carries on from shuffle to shuffle, so the same pile is solved in the same orders.
void Shuffle(unsigned long& seed, int* order, int count) {
    auto state = static_cast<std::uint32_t>(seed);
    for (int j = 1; j < count; ++j) {
        state = state * 1664525u + 1013904223u;
        const auto swap = static_cast<int>((std::uint64_t{state} * static_cast<std::uint32_t>(j + 1)) >> 32);
        std::swap(order[j], order[swap]);
    }
    seed = state;
}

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

void MedalConstraintSolver::prepareSolve(int numBodies, int numManifolds) {
    // Rounded up to a power of two, the room grows as seldom as Bullet's own array of manifolds.
    // Untouched room costs address space only.
    const std::size_t points = std::bit_ceil(static_cast<std::size_t>(std::max(numManifolds, 1))) * MANIFOLD_CACHE_SIZE;
    for (std::vector<Row>* rows : {&contacts_, &pushRows_}) rows->reserve(points);
    // A point of a smaller manifold has two friction rows; the four points of a face patch three.
    frictions_.reserve(2 * points);
    sources_.reserve(points);
    patches_.reserve(points);
    contactOrder_.reserve(points);
    patchOrder_.reserve(points);
    touching_.reserve(std::bit_ceil(static_cast<std::size_t>(std::max(numManifolds, 1))));
    // The island's bodies and Bullet's shared fixed body.
    velocities_.reserve(std::bit_ceil(static_cast<std::size_t>(numBodies) + 1));
}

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
    contacts_.clear();
    frictions_.clear();
    sources_.clear();
    // Most manifolds of a pile are of medals whose boxes overlap while the medals do not touch:
    // they give no rows, and left out here, their bodies are not looked up either. The order of
    // the others, and with it the order of the rows, stays the island's.
    touching_.clear();
    for (int i = 0; i < numManifolds; ++i) {
        if (manifolds[i]->getNumContacts() > 0) touching_.push_back(manifolds[i]);
    }
    patched_ = !NeedsBulletRows(touching_.data(), static_cast<int>(touching_.size()), info);
    if (!patched_) {
        btSequentialImpulseConstraintSolver::convertContacts(manifolds, numManifolds, info);
        return;
    }
    for (btPersistentManifold* manifold : touching_) ConvertManifold(*manifold, info);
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
    // a medal on the played table sank millimetres into its top (bench/NOTES.md).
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
    for (int iteration = 0; iteration < info.m_numIterations; ++iteration) {
        float residual = 0;
        for (Row& c : pushRows_) {
            residual = std::max(residual, SolveRow(velocities_[c.bodyA], velocities_[c.bodyB], c, c.limit, SIMD_INFINITY));
        }
        if (residual <= info.m_leastSquaresResidualThreshold) break;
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
        Shuffle(m_btSeed2, contactOrder_.data(), contacts);
        Shuffle(m_btSeed2, patchOrder_.data(), patchCount);
    }
    float residual = 0;
    for (int j = 0; j < contacts; ++j) {
        Row& c = contacts_[contactOrder_[j]];
        residual = std::max(residual, SolveRow(velocities_[c.bodyA], velocities_[c.bodyB], c, c.limit, SIMD_INFINITY));
    }
    for (int j = 0; j < patchCount; ++j) {
        const Patch& p = patches_[patchOrder_[j]];
        float normal = 0;
        for (int k = p.firstContact; k < p.firstContact + p.contactCount; ++k) normal += contacts_[k].applied;
        if (!(normal > 0)) continue;
        Row* rows = &frictions_[p.firstFriction];
        Velocity& a = velocities_[rows[0].bodyA];
        Velocity& b = velocities_[rows[0].bodyB];
        for (int k = 0; k < p.frictionCount; ++k) {
            const float limit = rows[k].limit * normal;
            residual = std::max(residual, SolveRow(a, b, rows[k], -limit, limit));
        }
    }
    return residual;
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
