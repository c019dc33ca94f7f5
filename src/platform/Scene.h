#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Prefab.h"

namespace medal {

class PhysicsWorld;

// The objects of one loaded scene, in creation order, and its physics world.
class Scene {
public:
    Scene(int index, std::string sceneName);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int index() const { return index_; }
    const std::string& name() const { return name_; }

    // A new object is "born" (Awake, OnEnable) once the code that builds it is done: after the
    // scene builder, after Instantiate, or at the next frame for objects made any other way.
    GameObject& CreateObject(std::string objectName, Transform* parent = nullptr);
    GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
    // Deactivates at once; the object and its children are freed at the end of the frame.
    void Destroy(GameObject& object);

    // Root object by name, then a path below it: "Canvas/MainWindow/OkButton".
    GameObject* Find(std::string_view path) const;
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (const auto& o : objects_) {
            if (o->destroyed() || (!includeInactive && !o->activeInHierarchy())) continue;
            if (T* t = o->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    bool hasPhysics() const { return static_cast<bool>(physics_); }
    PhysicsWorld& physics();

    // Frame loop.
    void BirthPending();
    void RunStarts();
    void FixedUpdate();
    void Update();
    void LateUpdate();
    void SendApplicationFocus(bool focus);
    void SendApplicationQuit();
    void FreeDestroyed();
    // Takes a root object (and its children) over from another scene: the resident object.
    void Adopt(GameObject& root, Scene& from);
    void DestroyAll();

private:
    template <class Fn>
    void ForEachLive(Fn&& fn);

    int index_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::size_t bornCount_ = 0;  // objects_[0, bornCount_) are born
    std::unique_ptr<PhysicsWorld> physics_;
    bool anyDestroyed_ = false;
};

}  // namespace medal
