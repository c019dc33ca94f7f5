/*
 * Carries a scene object through birth, activation and destruction. Changes of state run down the
 * tree, each parent before its children, and reach the components through RefreshLive.
 * MarkDestroyed only retires the object and its descendants; the destructor later unlinks it from
 * the tree.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/ObjectHandle.h"
#include "platform/Scene.h"

namespace medal {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene), transform_(*this), handleSlot_(ObjectHandle::Claim(*this)) {}

GameObject::~GameObject() {
    // The slot is already 0 if MarkDestroyed released it; a second release would trip the
    // assertion in ObjectHandle.
    if (handleSlot_) ObjectHandle::Release(handleSlot_);
    // A copy, since detaching a child alters the list of children.
    const std::vector<Transform*> children = transform_.children();
    for (Transform* child : children) child->SetParent(nullptr, false);
    transform_.SetParent(nullptr, false);
}

void GameObject::Attach(std::unique_ptr<Component> c) {
    c->owner_ = this;
    components_.push_back(std::move(c));
    components_.back()->RefreshLive();
}

void GameObject::Born() {
    if (born_) return;
    // Set before the loop, so a call that comes back here from a hook returns at once.
    born_ = true;
    // Index loop: a component's Awake may add further components.
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->RefreshLive();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

void GameObject::RefreshActive() {
    const Transform* parent = transform_.parent();
    // Reads the parent's stored flag, so a parent must be refreshed before its children, as the
    // recursion below does.
    const bool now = activeSelf_ && !destroyed_ && (!parent || parent->gameObject().activeInHierarchy_);
    if (now != activeInHierarchy_) {
        activeInHierarchy_ = now;
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component& c = *components_[i];
            c.RefreshLive();
            if (!now && Engine::exists()) c.StopAllRoutines();
        }
    }
    for (Transform* child : transform_.children()) child->gameObject().RefreshActive();
}

void GameObject::MarkDestroyed() {
    if (destroyed_) return;
    destroyed_ = true;
    // Released before RefreshActive, so handles to this object already read null while its
    // components are being disabled. The children's handles still resolve then and are released in
    // the loop below.
    ObjectHandle::Release(handleSlot_);
    handleSlot_ = 0;
    RefreshActive();
    for (Transform* child : transform_.children()) child->gameObject().MarkDestroyed();
}

void GameObject::MoveToScene(Scene& scene) {
    scene_ = &scene;
    for (Transform* child : transform_.children()) child->gameObject().MoveToScene(scene);
}

// For "A/B" the first round looks for child "A" and leaves "B" for the next. Among siblings of the
// same name only the first is followed, even if another one holds the rest of the path. An empty
// path gives this object itself.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (Transform* child : node->transform_.children()) {
            if (child->gameObject().name == part) {
                next = &child->gameObject();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<GameObject*>(node);
}

}  // namespace medal
