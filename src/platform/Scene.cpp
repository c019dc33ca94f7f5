/*
 * Keeps a scene's objects in one vector split by bornCount_: entries below it have been through
 * Born, later ones wait for BirthPending. CreateObject appends without birth, while Instantiate
 * gives birth to what the template built. The frame passes share ForEachLive, and RunStarts must
 * reach a component before FixedUpdate, Update or LateUpdate will call it. Destroy only marks an
 * object; FreeDestroyed later runs OnDestroy, kills its tweens, detaches it and erases it.
 */
#include "platform/Scene.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/tween/TweenManager.h"

namespace medal {

Scene::Scene(int index, std::string sceneName) : index_(index), name_(std::move(sceneName)) {}

// physics_ is declared after objects_, so member destruction alone would free the physics world
// first; DestroyAll lets the objects go while it still exists.
Scene::~Scene() { DestroyAll(); }

GameObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& o = *objects_.back();
    if (parent) o.transform().SetParent(parent, false);
    return o;
}

GameObject& Scene::Instantiate(const Prefab& prefab, Transform* parent) {
    const std::size_t first = objects_.size();
    GameObject& root = prefab.build(*this);
    if (parent) root.transform().SetParent(parent, false);
    // Only what this template made is born now; a scene still being built stays unborn.
    for (std::size_t i = first; i < objects_.size(); ++i) objects_[i]->Born();
    // The count may only jump when no older object is waiting. With bornCount_ 5 and first 5,
    // three new objects move it to 8; with bornCount_ 3 it stays, and BirthPending later calls
    // Born on the new ones again, so Born has to accept a second call.
    if (bornCount_ == first) bornCount_ = objects_.size();
    return root;
}

void Scene::Destroy(GameObject& object) {
    object.MarkDestroyed();
    anyDestroyed_ = true;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& o : objects_) {
        if (o->destroyed() || o->transform().parent() || o->name != rootName) continue;
        if (slash == std::string_view::npos) return o.get();
        // A root that lacks the rest of the path does not end the search; the next root of the
        // same name is tried.
        if (GameObject* found = o->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

PhysicsWorld& Scene::physics() {
    if (!physics_) physics_ = std::make_unique<PhysicsWorld>();
    return *physics_;
}

void Scene::BirthPending() {
    // Index loop: Awake may create further objects, which are born in the same pass.
    while (bornCount_ < objects_.size()) objects_[bornCount_++]->Born();
}

template <class Fn>
void Scene::ForEachLive(Fn&& fn) {
    // Objects made during the pass wait for the next frame.
    const std::size_t count = std::min(bornCount_, objects_.size());
    // Walked by index because a callback may append objects and reallocate the vector; the
    // GameObject itself stays put behind its unique_ptr.
    for (std::size_t i = 0; i < count; ++i) {
        GameObject& o = *objects_[i];
        if (!o.activeInHierarchy()) continue;
        const auto& comps = o.components();
        for (std::size_t k = 0; k < comps.size(); ++k) {
            Component& c = *comps[k];
            // Checked again for each component, since an earlier callback may have disabled it or
            // deactivated the object.
            if (c.enabled() && o.activeInHierarchy()) fn(c);
        }
    }
}

void Scene::RunStarts() {
    ForEachLive([](Component& c) {
        if (c.started_) return;
        // A component that is disabled or inactive now keeps started_ false and is picked up by a
        // later pass.
        c.started_ = true;
        c.Start();
    });
}

void Scene::FixedUpdate() {
    ForEachLive([](Component& c) {
        if (c.started_) c.FixedUpdate();
    });
}

void Scene::Update() {
    ForEachLive([](Component& c) {
        if (c.started_) c.Update();
    });
}

void Scene::LateUpdate() {
    ForEachLive([](Component& c) {
        if (c.started_) c.LateUpdate();
    });
}

void Scene::SendApplicationFocus(bool focus) {
    ForEachLive([focus](Component& c) { c.OnApplicationFocus(focus); });
}

void Scene::SendApplicationQuit() {
    ForEachLive([](Component& c) { c.OnApplicationQuit(); });
}

void Scene::FreeDestroyed() {
    if (!anyDestroyed_) return;
    // Cleared before the callbacks, so a Destroy call made from OnDestroy raises it again for the
    // next pass.
    anyDestroyed_ = false;
    for (const auto& o : objects_) {
        if (!o->destroyed()) continue;
        for (const auto& c : o->components()) c->OnDestroy();
        // A tween must never write into a freed object.
        TweenManager& tweens = TweenManager::I();
        tweens.Kill(&o->transform());
        for (const auto& c : o->components()) tweens.Kill(c.get());
    }
    // Unhook the freed objects from the tree first, so no destructor reaches a freed parent.
    for (const auto& o : objects_)
        if (o->destroyed()) o->transform().SetParent(nullptr, false);
    // Counted before the erase shifts positions: with bornCount_ 4 and objects 1 and 5 destroyed,
    // 3 born ones remain.
    std::size_t bornLeft = 0;
    for (std::size_t i = 0; i < bornCount_ && i < objects_.size(); ++i)
        if (!objects_[i]->destroyed()) ++bornLeft;
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const auto& o) { return o->destroyed(); }),
                   objects_.end());
    bornCount_ = bornLeft;
}

void Scene::Adopt(GameObject& root, Scene& from) {
    root.transform().SetParent(nullptr, true);
    std::vector<GameObject*> tree;
    std::vector<GameObject*> pending{&root};
    while (!pending.empty()) {
        GameObject* o = pending.back();
        pending.pop_back();
        tree.push_back(o);
        // The last child pushed is taken first, so a root A with children B and C is moved as A,
        // C, B.
        for (Transform* child : o->transform().children()) pending.push_back(&child->gameObject());
    }
    for (GameObject* o : tree) {
        auto it = std::find_if(from.objects_.begin(), from.objects_.end(),
                               [o](const auto& p) { return p.get() == o; });
        if (it == from.objects_.end()) continue;
        const bool wasBorn = static_cast<std::size_t>(it - from.objects_.begin()) < from.bornCount_;
        std::unique_ptr<GameObject> owned = std::move(*it);
        from.objects_.erase(it);
        if (wasBorn) --from.bornCount_;
        owned->MoveToScene(*this);
        // Born objects stay born: they are appended after every born object of this scene.
        if (wasBorn) {
            // With 3 born of 5, the object goes in at index 3, the count becomes 4 and the two
            // waiting objects shift to 4 and 5.
            objects_.insert(objects_.begin() + static_cast<std::ptrdiff_t>(bornCount_), std::move(owned));
            ++bornCount_;
        } else {
            objects_.push_back(std::move(owned));
        }
    }
}

void Scene::DestroyAll() {
    for (const auto& o : objects_) o->MarkDestroyed();
    // MarkDestroyed was called directly, not through Destroy, so without this FreeDestroyed would
    // return early.
    anyDestroyed_ = true;
    FreeDestroyed();
    physics_.reset();
}

}  // namespace medal
