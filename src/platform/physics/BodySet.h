#pragma once
#include <cstdint>
#include <vector>

class btCollisionObject;

namespace medal {

// A few bodies, asked about many times in a row: open addressing over one array that keeps its
// capacity, so that a lookup reads one or two slots of it and never the bodies themselves.
class BodySet {
public:
    // Empties the set and sizes it for `count` bodies.
    void Reset(int count);
    void Insert(const btCollisionObject* body);
    bool Contains(const btCollisionObject* body) const {
        for (std::size_t i = Slot(body);; i = (i + 1) & mask_) {
            if (slots_[i] == body) return true;
            if (!slots_[i]) return false;
        }
    }

private:
    std::size_t Slot(const btCollisionObject* body) const {
        // Bodies are 16-byte aligned: the low bits say nothing; Fibonacci hashing spreads the rest.
        const auto key = reinterpret_cast<std::uintptr_t>(body) >> 4;
        return static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> shift_) & mask_;
    }

    std::vector<const btCollisionObject*> slots_ = std::vector<const btCollisionObject*>(1, nullptr);
    std::size_t mask_ = 0;
    int shift_ = 63;
};

}  // namespace medal
