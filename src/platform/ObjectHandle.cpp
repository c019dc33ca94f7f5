/*
 * Keeps the one table behind object handles. Claim puts an object in a slot, Release empties the
 * slot and moves its generation on, and get() returns the object only while the handle's
 * generation still matches. Released slots are reused, the latest first.
 */
#include "platform/ObjectHandle.h"

#include <cassert>
#include <vector>

#include "platform/GameObject.h"

namespace medal {

namespace {

struct Slot {
    GameObject* object = nullptr;
    std::uint32_t generation = 1;
};

// Slot 0 is never given out, so a default handle names nothing.
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<std::uint32_t>& FreeSlots() {
    static std::vector<std::uint32_t> free;
    return free;
}

}  // namespace

// A destroyed object has slot 0, so a handle made from it reads null.
ObjectHandle::ObjectHandle(const GameObject& object) : slot_(object.handleSlot_) {
    generation_ = Slots()[slot_].generation;
}

GameObject* ObjectHandle::get() const {
    const std::vector<Slot>& slots = Slots();
    if (slot_ == 0 || slot_ >= slots.size()) return nullptr;
    const Slot& s = slots[slot_];
    return s.generation == generation_ ? s.object : nullptr;
}

std::uint32_t ObjectHandle::Claim(GameObject& object) {
    std::vector<Slot>& slots = Slots();
    std::vector<std::uint32_t>& free = FreeSlots();
    std::uint32_t slot;
    if (free.empty()) {
        slot = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    } else {
        slot = free.back();
        free.pop_back();
    }
    slots[slot].object = &object;
    return slot;
}

void ObjectHandle::Release(std::uint32_t slot) {
    Slot& s = Slots()[slot];
    assert(s.object && "an object's handle slot released twice");
    s.object = nullptr;
    // A handle to slot 3 at generation 1 stops matching once this makes it 2, even after slot 3
    // holds a new object.
    ++s.generation;
    FreeSlots().push_back(slot);
}

}  // namespace medal
