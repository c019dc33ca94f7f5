#pragma once
#include <deque>

#include "videoslot/SlotRandom.h"

namespace medal::test {

// Hands out the unit draws a test lists, then a fixed value; a range draw gives its first value.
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
    int Range(int a, int) override { return a; }
};

}  // namespace medal::test
