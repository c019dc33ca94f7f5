/*
 * Binds the resident pool to this object's transform and ledger, and releases it if the pool still
 * exists at teardown.
 */
#include "pusher/TablePool.h"

#include "pusher/ObjectPooling.h"

namespace medal {

void TablePool::Awake() {
    ObjectPooling& pool = *ObjectPooling::I();
    pool.StartPool(transform());
    pool.ledger = ledger;
}

void TablePool::OnDestroy() {
    if (ObjectPooling* pool = ObjectPooling::I()) pool->ReleasePool(transform());
}

}  // namespace medal
