#include "core/SingletonManager.h"

#include "core/SingletonTemplate.h"
#include "platform/Engine.h"

namespace medal {

void SingletonManager::OnBeforeSceneLoadRuntimeMethod(const std::filesystem::path& saveFolder) {
    Engine::current().scenes().residentScene().Instantiate(SingletonTemplate(saveFolder));
}

}  // namespace medal
