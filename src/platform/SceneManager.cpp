/*
 * Holds the scene registry, one active scene and a resident scene that loads leave alone.
 * LoadScene only notes a request; ApplyPendingLoad later frees the old scene, then builds and
 * births the new one and tells the listeners.
 */
#include "platform/SceneManager.h"

#include "platform/Time.h"

namespace medal {

SceneManager::SceneManager() : resident_(std::make_unique<Scene>(-1, "Resident")) {}

SceneManager::~SceneManager() { UnloadAll(); }

void SceneManager::Register(SceneInfo info) { registry_.push_back(std::move(info)); }

const SceneInfo* SceneManager::Info(int index) const {
    for (const auto& s : registry_)
        if (s.index == index) return &s;
    return nullptr;
}

const SceneInfo* SceneManager::Info(std::string_view name) const {
    for (const auto& s : registry_)
        if (s.name == name) return &s;
    return nullptr;
}

// A newer request replaces one still pending, whose isDone then stays false. An unknown index also
// drops the pending request and returns a load already marked done.
std::shared_ptr<const SceneLoad> SceneManager::LoadScene(int index) {
    pendingInfo_ = Info(index);
    if (!pendingInfo_) {
        pending_.reset();
        auto done = std::make_shared<SceneLoad>();
        done->isDone = true;
        return done;
    }
    pending_ = std::make_shared<SceneLoad>();
    return pending_;
}

void SceneManager::KeepAcrossLoads(GameObject& root) {
    if (&root.scene() == resident_.get()) return;
    resident_->Adopt(root, root.scene());
}

void SceneManager::ApplyPendingLoad() {
    if (!pending_) return;
    const SceneInfo info = *pendingInfo_;
    // The request is taken out before any scene code runs, so a LoadScene made while building or
    // in a listener is kept for the next call.
    auto load = std::move(pending_);
    pendingInfo_ = nullptr;
    const int previous = active_ ? active_->index() : -1;
    active_.reset();
    active_ = std::make_unique<Scene>(info.index, info.name);
    Time::SetFixedDeltaTime(info.fixedStep);
    info.build(*active_);
    active_->BirthPending();
    load->isDone = true;
    for (const auto& cb : activeSceneChanged) cb(previous, info.index);
}

void SceneManager::UnloadAll() {
    active_.reset();
    if (resident_) resident_->DestroyAll();
}

}  // namespace medal
