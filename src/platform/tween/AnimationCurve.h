#pragma once
#include <functional>
#include <vector>

namespace medal {

// One key of a curve: its value at a time, and the slopes (value per second) it leaves by and
// arrives with. An infinite slope holds the value until the next key (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

// A value over time through keys with tangents, as the scene gives a lamp's lighting curve or a
// symbol's bounce: cubic Hermite between neighbouring keys, each key's value held before the first
// key and after the last.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // Keys in any order; two at the same time keep the later one given.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: slow, quick, slow.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    // 0 with no keys.
    float Evaluate(float time) const;
    // The curve as a tween's ease over its progress 0..1 (its keys should span 0..1).
    std::function<float(float)> AsEase() const;

private:
    std::vector<Keyframe> keys_;  // by time
};

}  // namespace medal
