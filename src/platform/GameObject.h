/*
 * Defines the node of the scene tree, which owns its components and embeds its transform.
 * Components enter through AddComponent, which passes them to Attach, and are found again by
 * dynamic_cast in the order they were added, so a base class matches too and the earliest match
 * wins. The searches through children go depth first, starting with the object itself. Activity
 * has two levels: the object's own switch, and a stored result that also takes in its ancestors
 * and destruction.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Transform.h"

namespace medal {

class Scene;

// A scene object: a named node of the scene tree with a transform and components.
class GameObject {
public:
    GameObject(Scene& scene, std::string objectName);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    bool CompareTag(std::string_view t) const { return tag == t; }
    bool destroyed() const { return destroyed_; }

    // The object owns the component; the reference is only borrowed. Attach refreshes the
    // component before this returns, so its hooks may run before the caller can set fields through
    // the reference.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        Attach(std::move(c));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Appends to `out` without clearing it, which lets GetComponentsInChildren gather a whole
    // subtree in one vector.
    template <class T>
    void GetComponents(std::vector<T*>& out) const {
        for (const auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        // An inactive object ends the search for its whole subtree, since its descendants are
        // inactive as well.
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_.children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return;
        GetComponents(out);
        for (Transform* child : transform_.children())
            child->gameObject().GetComponentsInChildren(out, includeInactive);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Finds a descendant by a path of names separated by '/', e.g. "WindowImage/ShowButton".
    GameObject* Find(std::string_view path) const;

private:
    friend class Scene;
    friend class Component;
    friend class Transform;
    void Attach(std::unique_ptr<Component> c);
    void Born();
    void RefreshActive();
    void MarkDestroyed();
    void MoveToScene(Scene& scene);
    friend class ObjectHandle;

    Scene* scene_;
    // Declared before components_, so it is destroyed after them and still exists while their
    // destructors run.
    Transform transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    // Kept up to date by RefreshActive; true only if this object and its ancestors are switched on
    // and not destroyed.
    bool activeInHierarchy_ = true;
    bool born_ = false;
    bool destroyed_ = false;
    std::uint32_t handleSlot_;  // 0 once destroyed: no handle names it any more
};

}  // namespace medal
