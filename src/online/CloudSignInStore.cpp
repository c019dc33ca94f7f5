/*
 * Lends the cloud client the save folder and two callbacks over the player's settings, and takes
 * the callbacks back on destruction.
 */
#include "online/CloudSignInStore.h"

#include "core/SaveLoad.h"
#include "platform/cloud/CloudService.h"

namespace medal {

void CloudSignInStore::Awake() {
    SaveLoad& save = *SaveLoad::I();
    SettingsStore& settings = save.settings();
    // Both lambdas hold a reference to the settings, so they are valid only until OnDestroy
    // configures the client again.
    CloudService::Current().Configure(
        save.store().folder(),
        {[&settings](const std::string& key) { return settings.GetString(key).value_or(""); },
         [&settings](const std::string& key, const std::string& value) { (void)settings.SetString(key, value); }});
}

void CloudSignInStore::OnDestroy() {
    // The client must not reach these settings once they are gone.
    SaveLoad* save = SaveLoad::I();
    CloudService::Current().Configure(save ? save->store().folder() : std::filesystem::path{}, {});
}

}  // namespace medal
