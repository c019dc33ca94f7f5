/*
 * Puts the resident managers into the resident scene; each call instantiates a new template and
 * another set.
 */
#include "core/SingletonManager.h"

#include "core/SingletonTemplate.h"
#include "platform/Engine.h"

namespace medal {

GameObject& SingletonManager::OnBeforeSceneLoadRuntimeMethod(const std::filesystem::path& saveFolder) {
    return Engine::current().scenes().residentScene().Instantiate(SingletonTemplate(saveFolder));
}

}  // namespace medal
