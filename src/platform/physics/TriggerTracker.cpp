#include "platform/physics/TriggerTracker.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "platform/physics/MedalDispatcher.h"

namespace medal {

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
        if (a->hasContactResponse() && b->hasContactResponse()) continue;
        const btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
        bool overlapping = false;
        for (int k = 0; k < m->getNumContacts() && !overlapping; ++k) {
            overlapping = m->getContactPoint(k).getDistance() < 0;
        }
        if (overlapping) current_.push_back(Make(a, b));
    }
    std::sort(current_.begin(), current_.end());
    current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

    events_.clear();
    auto was = previous_.begin(), is = current_.begin();
    while (was != previous_.end() || is != current_.end()) {
        if (is == current_.end() || (was != previous_.end() && *was < *is)) {
            events_.push_back({was->a, was->b, TriggerPhase::Exit});
            ++was;
        } else if (was == previous_.end() || *is < *was) {
            events_.push_back({is->a, is->b, TriggerPhase::Enter});
            ++is;
        } else {
            events_.push_back({is->a, is->b, TriggerPhase::Stay});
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
    return idA < idB ? Pair{a, b, idA, idB} : Pair{b, a, idB, idA};
}

void TriggerTracker::Forget(const btCollisionObject* body) {
    current_.erase(std::remove_if(current_.begin(), current_.end(),
                                  [body](const Pair& p) { return p.a == body || p.b == body; }),
                   current_.end());
}

}  // namespace medal
