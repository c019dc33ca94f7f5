#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/MedalDispatcher.h"
#include "platform/physics/PhysicsConvert.h"

namespace medal {

namespace {

static_assert(kReportsContactsFlag > btCollisionObject::CF_HAS_COLLISION_SOUND_TRIGGER,
              "the contact-report flag must be one Bullet has no meaning for");

// A solid pair counts as touching within half a millimetre: a ball resting against a bumper sits
// at about zero, one bouncing off keeps points in its manifold up to the breaking distance.
constexpr btScalar kTouchingDistance = 0.0005f;

}  // namespace

const std::vector<TriggerTracker::Event>& TriggerTracker::Update(const MedalDispatcher& dispatcher) {
    previous_.swap(current_);
    current_.clear();
    const MedalDispatcher::ManifoldEntry* entries = dispatcher.manifoldEntries();
    for (int i = 0, n = dispatcher.getNumManifolds(); i < n; ++i) {
        // Most manifolds of a pile are of pairs near each other but not touching: the entry tells
        // that without the manifold or its bodies being read.
        const MedalDispatcher::ManifoldEntry& e = entries[i];
        if (!e.mayTouch) continue;
        const btCollisionObject* a = e.body0;
        const btCollisionObject* b = e.body1;
        const bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
        if (!trigger && !((a->getCollisionFlags() | b->getCollisionFlags()) & kReportsContactsFlag)) continue;
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        const btScalar limit = trigger ? btScalar(0) : kTouchingDistance;
        int deepest = -1;
        for (int k = 0; k < m->getNumContacts(); ++k) {
            const btScalar d = m->getContactPoint(k).getDistance();
            if (d < limit && (deepest < 0 || d < m->getContactPoint(deepest).getDistance())) deepest = k;
        }
        if (deepest < 0) continue;
        Pair p = Make(a, b);
        const btManifoldPoint& point = m->getContactPoint(deepest);
        const bool flipped = p.a != m->getBody0();
        p.contact = !trigger;
        p.distance = point.getDistance();
        p.pointOnB = ToVec3(flipped ? point.getPositionWorldOnA() : point.getPositionWorldOnB());
        p.normalOnB = ToVec3(flipped ? -point.m_normalWorldOnB : point.m_normalWorldOnB);
        current_.push_back(p);
    }
    // A pair with several manifolds (a body of several colliders) keeps its deepest point.
    std::sort(current_.begin(), current_.end(),
              [](const Pair& x, const Pair& y) { return x < y || (x == y && x.distance < y.distance); });
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

    events_.clear();
    auto was = previous_.begin(), is = current_.begin();
    while (was != previous_.end() || is != current_.end()) {
        if (is == current_.end() || (was != previous_.end() && *was < *is)) {
            events_.push_back(EventOf(*was, TriggerPhase::Exit));
            ++was;
        } else if (was == previous_.end() || *is < *was) {
            events_.push_back(EventOf(*is, TriggerPhase::Enter));
            ++is;
        } else {
            events_.push_back(EventOf(*is, TriggerPhase::Stay));
            ++was;
            ++is;
        }
    }
    return events_;
}

TriggerTracker::Pair TriggerTracker::Make(const btCollisionObject* a, const btCollisionObject* b) {
    // A body's id is fresh each time it joins the world, so a pair that was forgotten when one
    // of its bodies left never matches the pair it makes on coming back.
    const int idA = a->getBroadphaseHandle()->m_uniqueId;
    const int idB = b->getBroadphaseHandle()->m_uniqueId;
    return idA < idB ? Pair{a, b, idA, idB, false, 0, Vec3(0.0f), Vec3(0.0f)}
                     : Pair{b, a, idB, idA, false, 0, Vec3(0.0f), Vec3(0.0f)};
}

void TriggerTracker::Forget(const btCollisionObject* body) {
    current_.erase(std::remove_if(current_.begin(), current_.end(),
                                  [body](const Pair& p) { return p.a == body || p.b == body; }),
                   current_.end());
}

}  // namespace medal
