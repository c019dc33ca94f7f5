#include "platform/physics/BodySet.h"

#include <algorithm>

namespace medal {

void BodySet::Reset(int count) {
    // At most half full, so that a lookup of a body not in the set soon meets an empty slot.
    int bits = 1;
    while ((std::size_t(1) << bits) < std::size_t(2) * static_cast<std::size_t>(std::max(count, 1))) ++bits;
    const std::size_t size = std::size_t(1) << bits;
    if (slots_.size() < size) slots_.resize(size);
    std::fill(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(size), nullptr);
    mask_ = size - 1;
    shift_ = 64 - bits;
}

void BodySet::Insert(const btCollisionObject* body) {
    std::size_t i = Slot(body);
    while (slots_[i] && slots_[i] != body) i = (i + 1) & mask_;
    slots_[i] = body;
}

}  // namespace medal
