#include "platform/physics/MedalDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btQuickprof.h>

#include "platform/physics/ContactSleeping.h"
#include "platform/physics/PhysicsSettings.h"
#include "platform/physics/Prefetch.h"

namespace medal {

MedalDispatcher::MedalDispatcher(btCollisionConfiguration* configuration, const PhysicsSettings& settings,
                                 const ContactSleeping& sleeping)
    : btCollisionDispatcher(configuration), settings_(settings), sleeping_(sleeping) {}

bool MedalDispatcher::needsCollision(const btCollisionObject* body0, const btCollisionObject* body1) {
    return !sleeping_.RideTogether(*body0, *body1) && btCollisionDispatcher::needsCollision(body0, body1);
}

void MedalDispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairCache, const btDispatcherInfo& info,
                                                btDispatcher* dispatcher) {
    // Bullet sorts the pairs first for a deterministic order; that path stays Bullet's.
    if (info.m_deterministicOverlappingPairs) {
        btCollisionDispatcher::dispatchAllCollisionPairs(pairCache, info, dispatcher);
        return;
    }
    BT_PROFILE("processAllOverlappingPairs");
    btNearCallback nearCallback = getNearCallback();
    // Read at every pair, as Bullet's loop does, in case a near callback changes the pairs.
    btBroadphasePairArray& pairs = pairCache->getOverlappingPairArray();
    // The proxies and algorithm of a pair far ahead; the bodies and manifold of one nearer, once
    // its proxies and algorithm have arrived.
    const int near = settings_.fetchAhead, far = 2 * settings_.fetchAhead;
    for (int i = 0; i < pairs.size(); ++i) {
        const int count = pairs.size();
        if (i + far < count) {
            const btBroadphasePair& p = pairs[i + far];
            Fetch(p.m_pProxy0);
            Fetch(p.m_pProxy1);
            if (p.m_algorithm) Fetch(p.m_algorithm);
        }
        if (i + near < count) {
            const btBroadphasePair& p = pairs[i + near];
            Fetch(p.m_pProxy0->m_clientObject);
            Fetch(p.m_pProxy1->m_clientObject);
            if (p.m_algorithm) {
                ahead_.resizeNoInitialize(0);
                p.m_algorithm->getAllContactManifolds(ahead_);
                for (int k = 0; k < ahead_.size(); ++k) {
                    // The first point is what a pair in contact reads next.
                    FetchManifoldTail(ahead_[k]);
                    Fetch(ahead_[k]);
                }
            }
        }
        nearCallback(pairs[i], *this, info);
    }
}

btPersistentManifold* MedalDispatcher::getManifoldByIndexInternal(int index) {
    const int ahead = index + settings_.fetchAhead;
    if (ahead < m_manifoldsPtr.size()) FetchManifoldTail(m_manifoldsPtr[ahead]);
    return m_manifoldsPtr[index];
}

}  // namespace medal
