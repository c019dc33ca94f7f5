#pragma once
#include "platform/Prefab.h"

namespace medal {

// The medal and field-ball templates the pool makes its objects from. Both build their object
// inactive, so a freshly made piece waits in the pool.
Prefab MedalPrefab();
// A ball carries two shapes: the sphere it rolls down the entry rail on (enabled) and the bumpy
// table shape it is shoved across the table with (off).
Prefab FieldBallPrefab();

}  // namespace medal
