#pragma once
#include <cstdint>

namespace medal {

class GameObject;

// A reference to a scene object that reads as gone once the object is destroyed, never as freed
// memory. Objects hold a slot in one table; a slot's generation moves on when its object is
// destroyed, so a handle taken before reads null afterwards, also after the slot has been given to
// a new object. Cheap to copy; main thread only, like the scene itself.
class ObjectHandle {
public:
    ObjectHandle() = default;
    explicit ObjectHandle(const GameObject& object);

    // The object, or nullptr once it has been destroyed (from the moment Destroy is called).
    GameObject* get() const;
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const ObjectHandle& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }

private:
    friend class GameObject;
    // For GameObject: a slot for a new object, and its release when the object is destroyed.
    static std::uint32_t Claim(GameObject& object);
    static void Release(std::uint32_t slot);

    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;  // 0 never names a live object
};

// A component reached through a handle to its object: components live exactly as long as their
// object, so the object's handle answers for it.
template <class T>
class Handle {
public:
    Handle() = default;
    explicit Handle(T& component) : object_(component.gameObject()), component_(&component) {}

    T* get() const { return object_.get() ? component_ : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    ObjectHandle object_;
    T* component_ = nullptr;
};

}  // namespace medal
