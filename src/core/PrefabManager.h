#pragma once
#include "platform/Prefab.h"
#include "platform/Singleton.h"

namespace medal {

// Holds the templates the object pools make their medals and field balls from.
class PrefabManager : public Singleton<PrefabManager> {
public:
    Prefab medalObj;
    Prefab fieldBallObj;
};

}  // namespace medal
