/*
 * Shapes linear progress into eased progress. EaseValue settles both ends first and then evaluates
 * the chosen curve, so the formulas see values strictly between 0 and 1. Power and bounce curves
 * go through shared helpers; the rest are written in place. Apart from InOutSine, the InOut forms
 * join two half-size pieces that meet at 0.5.
 */
#include "platform/tween/Ease.h"

#include <cmath>

namespace medal {

namespace {
constexpr float kPi = 3.14159265f;
constexpr float kBackOvershoot = 1.70158f;             // the usual 10 % overshoot of Back
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;     // three swings over the curve
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;

float Power(float p, int n) {
    float r = 1.0f;
    for (int i = 0; i < n; ++i) r *= p;
    return r;
}

float InPower(float p, int n) { return Power(p, n); }
float OutPower(float p, int n) { return 1.0f - Power(1.0f - p, n); }
float InOutPower(float p, int n) {
    // The factor 2^(n-1) makes the first half reach 0.5 at the middle; the second half is its
    // mirror. With n = 2, p = 0.25 gives 2 * 0.0625 = 0.125 and p = 0.75 gives 1 - 0.25 * 0.5 =
    // 0.875.
    return p < 0.5f ? Power(2.0f, n - 1) * Power(p, n) : 1.0f - Power(2.0f - 2.0f * p, n) * 0.5f;
}

// Four parabola pieces of equal steepness, each shifted to its own centre and raised so that
// neighbours meet at 1. At p = 2/d the second piece gives 0.25 + 0.75 and the third 0.0625 +
// 0.9375.
float OutBounce(float p) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (p < 1.0f / d) return n * p * p;
    if (p < 2.0f / d) { p -= 1.5f / d; return n * p * p + 0.75f; }
    if (p < 2.5f / d) { p -= 2.25f / d; return n * p * p + 0.9375f; }
    p -= 2.625f / d;
    return n * p * p + 0.984375f;
}
}  // namespace

float EaseValue(Ease ease, float p) {
    // The InExpo formula alone would give 2^-10 at 0, so the exact ends depend on these two
    // returns.
    if (!(p > 0.0f)) return 0.0f;  // also catches NaN
    if (p >= 1.0f) return 1.0f;
    switch (ease) {
        case Ease::Linear: return p;
        case Ease::InSine: return 1.0f - std::cos(p * kPi * 0.5f);
        case Ease::OutSine: return std::sin(p * kPi * 0.5f);
        case Ease::InOutSine: return 0.5f - 0.5f * std::cos(p * kPi);
        case Ease::InQuad: return InPower(p, 2);
        case Ease::OutQuad: return OutPower(p, 2);
        case Ease::InOutQuad: return InOutPower(p, 2);
        case Ease::InCubic: return InPower(p, 3);
        case Ease::OutCubic: return OutPower(p, 3);
        case Ease::InOutCubic: return InOutPower(p, 3);
        case Ease::InQuart: return InPower(p, 4);
        case Ease::OutQuart: return OutPower(p, 4);
        case Ease::InOutQuart: return InOutPower(p, 4);
        case Ease::InQuint: return InPower(p, 5);
        case Ease::OutQuint: return OutPower(p, 5);
        case Ease::InOutQuint: return InOutPower(p, 5);
        case Ease::InExpo: return std::exp2(10.0f * p - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * p);
        case Ease::InOutExpo:
            return p < 0.5f ? std::exp2(20.0f * p - 10.0f) * 0.5f
                            : 1.0f - std::exp2(10.0f - 20.0f * p) * 0.5f;
        case Ease::InCirc: return 1.0f - std::sqrt(1.0f - p * p);
        case Ease::OutCirc: return std::sqrt(1.0f - (p - 1.0f) * (p - 1.0f));
        case Ease::InOutCirc:
            return p < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * p * p)) * 0.5f
                            : (std::sqrt(1.0f - Power(2.0f - 2.0f * p, 2)) + 1.0f) * 0.5f;
        // Negative while p is below about 0.63 (1.70158 / 2.70158), which is the pull back before
        // the move.
        case Ease::InBack: return (kBackOvershoot + 1.0f) * p * p * p - kBackOvershoot * p * p;
        case Ease::OutBack: {
            const float q = p - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * q * q * q + kBackOvershoot * q * q;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            const float q = 2.0f * p;
            return p < 0.5f ? q * q * ((c + 1.0f) * q - c) * 0.5f
                            : ((q - 2.0f) * (q - 2.0f) * ((c + 1.0f) * (q - 2.0f) + c) + 2.0f) * 0.5f;
        }
        case Ease::InElastic:
            // The phase shift puts the sine at -1 when p reaches 1, so the swing ends on the
            // target value.
            return -std::exp2(10.0f * p - 10.0f) * std::sin((10.0f * p - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            return std::exp2(-10.0f * p) * std::sin((10.0f * p - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic: {
            const float s = std::sin((20.0f * p - 11.125f) * kElasticInOutPeriod);
            return p < 0.5f ? -std::exp2(20.0f * p - 10.0f) * s * 0.5f
                            : std::exp2(10.0f - 20.0f * p) * s * 0.5f + 1.0f;
        }
        case Ease::InBounce: return 1.0f - OutBounce(1.0f - p);
        case Ease::OutBounce: return OutBounce(p);
        case Ease::InOutBounce:
            return p < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * p)) * 0.5f
                            : (1.0f + OutBounce(2.0f * p - 1.0f)) * 0.5f;
    }
    // Reached for a value outside the enumerators, which then acts as Linear.
    return p;
}

}  // namespace medal
