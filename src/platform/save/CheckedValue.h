#pragma once
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "platform/save/TamperDetector.h"

namespace medal {

// A value kept together with a scrambled check copy. Every change made through Set updates both;
// a read that finds them disagreeing means the memory was rewritten from outside and is reported
// to the detector.
template <class T>
    requires std::is_trivially_copyable_v<T> && (sizeof(T) <= sizeof(std::uint64_t))
class CheckedValue {
public:
    // The detector must outlive the value.
    explicit CheckedValue(TamperDetector& detector, T value = T{}) : detector_(&detector) {
        Set(value);
    }

    T Get() const {
        if (Scrambled(value_) != check_) detector_->Report();
        return value_;
    }

    void Set(T value) {
        value_ = value;
        check_ = Scrambled(value);
    }

    // Rewrites the value alone, as a memory editor would; lets tests play a real tampering.
    void OverwriteForTest(T value) { value_ = value; }

private:
    std::uint64_t Scrambled(T value) const {
        std::uint64_t bits = 0;
        std::memcpy(&bits, &value, sizeof(T));
        return bits ^ detector_->key();
    }

    TamperDetector* detector_;
    T value_;
    std::uint64_t check_ = 0;
};

}  // namespace medal
