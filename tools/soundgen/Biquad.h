#pragma once
#include "Wave.h"

namespace medal::soundgen {

// A second-order filter after the well-known audio EQ cookbook formulas (direct form I).
class Biquad {
public:
    void Set(FilterKind kind, double hz, double q, double rate);
    float Process(float x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return static_cast<float>(y);
    }

private:
    double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

}  // namespace medal::soundgen
