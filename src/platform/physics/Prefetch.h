#pragma once
// Requests to the memory for what a pass over a pile's pairs or manifolds reads next. At 1200
// medals the manifolds and algorithms, allocated one by one from Bullet's pools, are spread over
// more memory than the cache holds, and a pass that only reads each in turn waits on every one.
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

namespace medal {

inline void Fetch(const void* at) { __builtin_prefetch(at); }

// A manifold's bodies, point count and breaking distance, which sit after its points.
inline void FetchManifoldTail(const btPersistentManifold* manifold) {
    const char* at = reinterpret_cast<const char*>(manifold);
    Fetch(at + sizeof(btPersistentManifold) - 48);
    Fetch(at + sizeof(btPersistentManifold) - 1);
}

// The first line of each of a manifold's points.
inline void FetchPoints(const btPersistentManifold* manifold) {
    for (int k = 0; k < MANIFOLD_CACHE_SIZE; ++k) Fetch(&manifold->getContactPoint(k));
}

}  // namespace medal
