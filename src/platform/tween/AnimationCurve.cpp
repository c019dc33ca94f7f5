/*
 * Keys stay sorted by time because evaluation finds the surrounding pair by binary search.
 * Construction and both factories go through AddKey, which keeps that order. Evaluate then blends
 * the pair's values and tangents.
 */
#include "platform/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace medal {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    for (const Keyframe& k : keys) AddKey(k);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With t0 == t1 the slope is 0 and the second key replaces the first, leaving a constant v1.
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

void AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    // Replacing an equal time keeps the span Evaluate divides by above zero.
    if (at != keys_.end() && at->time == key.time) {
        *at = key;
    } else {
        keys_.insert(at, key);
    }
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (time <= keys_.front().time) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;
    const auto next = std::upper_bound(keys_.begin(), keys_.end(), time,
                                       [](float t, const Keyframe& k) { return t < k.time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    // Leaving early also avoids infinity times a zero weight, which would give NaN.
    if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    const float s2 = s * s, s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are per second, so span rescales them to s. EaseInOut(0, 0, 2, 10) at 0.5 has s =
    // 0.25, h01 = 0.15625, result 1.5625.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

std::function<float(float)> AnimationCurve::AsEase() const {
    // The copy lets the ease outlive this curve and ignore later AddKey calls.
    return [curve = *this](float progress) { return curve.Evaluate(progress); };
}

}  // namespace medal
