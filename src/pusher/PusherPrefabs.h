#pragma once
#include "platform/Prefab.h"

namespace medal {

// The medal and field-ball templates the pool makes its objects from. Both build their object
// inactive, so a freshly made piece waits in the pool.
Prefab MedalPrefab();
// A ball carries two colliders: the sphere it rolls down the entry rail on (enabled) and the
// coarse hull it is shoved across the table with (disabled).
Prefab FieldBallPrefab();

}  // namespace medal
