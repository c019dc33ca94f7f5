#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"

namespace medal {

using SceneBuilder = std::function<void(Scene&)>;

struct SceneInfo {
    int index = 0;
    std::string name;
    SceneBuilder build;
    float fixedStep = 0.02f;  // seconds of game time per physics step in this scene
};

// Progress of a requested scene load; the new scene becomes active at the next frame boundary.
struct SceneLoad {
    bool isDone = false;
};

// The registered scenes, the active one and the resident scene whose objects survive every load.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void Register(SceneInfo info);
    const SceneInfo* Info(int index) const;
    const SceneInfo* Info(std::string_view name) const;
    const std::vector<SceneInfo>& registered() const { return registry_; }

    std::shared_ptr<const SceneLoad> LoadScene(int index);
    bool loadPending() const { return static_cast<bool>(pending_); }
    Scene* activeScene() const { return active_.get(); }
    Scene& residentScene() const { return *resident_; }
    // Keeps a root object of the active scene alive across loads.
    void KeepAcrossLoads(GameObject& root);

    // Called with (previous index, new index) once a new scene is active.
    std::vector<std::function<void(int, int)>> activeSceneChanged;

    template <class T>
    T* FindObjectOfType() const {
        if (T* t = resident_->FindObjectOfType<T>()) return t;
        return active_ ? active_->FindObjectOfType<T>() : nullptr;
    }
    template <class Fn>
    void ForEachScene(Fn&& fn) const {
        fn(*resident_);
        if (active_) fn(*active_);
    }

    // Frame loop: swaps in the requested scene at the frame boundary.
    void ApplyPendingLoad();
    void UnloadAll();

private:
    std::vector<SceneInfo> registry_;
    std::unique_ptr<Scene> resident_;
    std::unique_ptr<Scene> active_;
    const SceneInfo* pendingInfo_ = nullptr;
    std::shared_ptr<SceneLoad> pending_;
};

}  // namespace medal
