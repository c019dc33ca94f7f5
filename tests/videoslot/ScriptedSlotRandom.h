#pragma once
#include <deque>

#include "videoslot/SlotRandom.h"

namespace medal::test {

// Hands out the draws a test lists, then a fixed value.
class ScriptedSlotRandom : public SlotRandom {
public:
    std::deque<float> values;
    float otherwise = 0.0f;

    float Value() override {
        if (values.empty()) return otherwise;
        const float v = values.front();
        values.pop_front();
        return v;
    }
};

}  // namespace medal::test
