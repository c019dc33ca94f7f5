#pragma once
// Requests to the memory for what a pass over a pile's pairs or manifolds reads next. At 1200
// medals the manifolds and algorithms, allocated one by one from Bullet's pools, are spread over
// more memory than the cache holds, and a pass that only reads each in turn waits on every one.
#include <cstddef>

#include <BulletCollision/BroadphaseCollision/btBroadphaseProxy.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/MedalContactAlgorithm.h"

namespace medal {

inline void Fetch(const void* at) { __builtin_prefetch(at); }

// Where a manifold's bodies, point count and breaking distance begin: the 24 bytes 40 bytes before
// its end, after its points.
constexpr std::size_t kManifoldTail = sizeof(btPersistentManifold) - 40;

inline void FetchManifoldTail(const btPersistentManifold* manifold) {
    const char* at = reinterpret_cast<const char*>(manifold);
    Fetch(at + kManifoldTail);
    Fetch(at + kManifoldTail + 23);
}

// Every line of a manifold, its tail first: the points, which a pass reads or writes once it has
// read their count there, are 208 bytes each, and a request for a point's first line brings only
// a quarter of it.
inline void FetchManifold(const btPersistentManifold* manifold) {
    FetchManifoldTail(manifold);
    const char* at = reinterpret_cast<const char*>(manifold);
    for (const char* line = at; line < at + kManifoldTail; line += 64) Fetch(line);
}

// A pair's algorithm up to the end of a medal algorithm, whose manifold fields lie past the first
// line: Bullet's pool slots are not aligned to lines, so those fields are often on the next one.
inline void FetchAlgorithm(const btCollisionAlgorithm* algorithm) {
    const char* at = reinterpret_cast<const char*>(algorithm);
    Fetch(at);
    Fetch(at + sizeof(MedalContactAlgorithm) - 1);
}

// The line of each of a manifold's points that holds its combined frictions, 88 bytes in and so
// never on the point's first line.
inline void FetchPointFrictions(const btPersistentManifold* manifold) {
    for (int k = 0; k < MANIFOLD_CACHE_SIZE; ++k) Fetch(&manifold->getContactPoint(k).m_combinedRollingFriction);
}

// A body's collision flags and activation state, which tell a pass whether the body lies still
// (frozen, or part of the table) and so whether there is anything more of the pair to read.
// They sit side by side about 230 bytes into the body, far from its pose at the start.
inline void FetchBodyState(const btCollisionObject* body) {
    // Bullet keeps the fields protected; a pointer to member named through a derived class
    // reaches them in any body.
    struct Fields : btCollisionObject {
        static const int* Flags(const btCollisionObject& b) { return &(b.*&Fields::m_collisionFlags); }
        static const int* Activation(const btCollisionObject& b) { return &(b.*&Fields::m_activationState1); }
    };
    Fetch(Fields::Flags(*body));
    Fetch(Fields::Activation(*body));
}

// For a pass over the broadphase pairs at pair i that reads each pair's bodies' state: the proxies
// of the pair two steps ahead, and the bodies' state of the pair one step ahead, whose proxies
// have arrived by then.
inline void FetchPairBodiesAhead(const btBroadphasePair* pairs, int i, int count, int step) {
    if (i + 2 * step < count) {
        Fetch(pairs[i + 2 * step].m_pProxy0);
        Fetch(pairs[i + 2 * step].m_pProxy1);
    }
    if (i + step < count) {
        FetchBodyState(static_cast<const btCollisionObject*>(pairs[i + step].m_pProxy0->m_clientObject));
        FetchBodyState(static_cast<const btCollisionObject*>(pairs[i + step].m_pProxy1->m_clientObject));
    }
}

}  // namespace medal
