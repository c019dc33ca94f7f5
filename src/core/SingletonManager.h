#pragma once
#include <filesystem>

namespace medal {

class GameObject;

// Brings up the resident object before the first scene loads.
class SingletonManager {
public:
    // Makes the resident object from its template in the scene that survives every load and
    // returns its root, where subsystems add their own resident managers. An empty save folder
    // means the user's data folder.
    static GameObject& OnBeforeSceneLoadRuntimeMethod(const std::filesystem::path& saveFolder = {});
};

}  // namespace medal
