#pragma once
#include <filesystem>

#include "platform/Prefab.h"

namespace medal {

// The stored template "Singleton": the resident object with every resident manager, the
// resident canvas with the fade cover and the corrupt-file window, and the two sound channels.
// An empty save folder means the user's data folder.
Prefab SingletonTemplate(const std::filesystem::path& saveFolder);

}  // namespace medal
