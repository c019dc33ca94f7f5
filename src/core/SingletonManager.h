#pragma once
#include <filesystem>

namespace medal {

// Brings up the resident object before the first scene loads.
class SingletonManager {
public:
    // Makes the resident object from its template in the scene that survives every load.
    // An empty save folder means the user's data folder.
    static void OnBeforeSceneLoadRuntimeMethod(const std::filesystem::path& saveFolder = {});
};

}  // namespace medal
