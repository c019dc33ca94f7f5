#include "app/ResidentObject.h"

#include "ads/AdManager.h"
#include "ads/HouseAdvert.h"
#include "core/SingletonManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/ResidentMenu.h"
#include "online/CloudSignInStore.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "pusher/ObjectPooling.h"

namespace medal {

GameObject& CreateResidentObject(const std::filesystem::path& saveFolder) {
    GameObject& root = SingletonManager::OnBeforeSceneLoadRuntimeMethod(saveFolder);
    root.scene().CreateObject("CloudSignInStore", &root.transform()).AddComponent<CloudSignInStore>();
    ObjectPooling::Install(root);
    AchievementManager::Install(root);
    BuildResidentMenu(root);
    root.scene().CreateObject("AdManager", &root.transform()).AddComponent<AdManager>();
    HouseAdvert::Install(root);
    // The managers exist at once, as those of the template do, before any scene asks for them.
    root.scene().BirthPending();
    return root;
}

}  // namespace medal
