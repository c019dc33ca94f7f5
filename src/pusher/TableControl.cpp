/*
 * Turns each front-end request into direct calls: two on the pool, one on the auto-entry window.
 */
#include "pusher/TableControl.h"

#include "pusher/AutoEntry.h"
#include "pusher/ObjectPooling.h"

namespace medal {

void TableControl::ReturnToPools() {
    ObjectPooling& pools = *ObjectPooling::I();
    pools.HideMedal();
    pools.HideFieldBall();
}

void TableControl::OpenAutoEntry() { autoEntry->AutoEntryButtonPush(); }

}  // namespace medal
