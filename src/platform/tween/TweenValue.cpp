/*
 * Reads the start value of a tween once and then writes the blend between start and end for a
 * given progress. Capture has to run before Apply, because Apply works from the start values
 * stored there and, for rotations, from the end quaternion computed there. Both dispatch on the
 * variant held in data_, and an empty one does nothing. Transform positions and scales pass
 * through Read and Write, rotations through ReadRotation and WriteRotation.
 */
#include "platform/tween/TweenValue.h"

#include <cmath>

#include "platform/Transform.h"

namespace medal {

namespace {
// Joins the lambdas into one callable, so that std::visit picks one by the held type. In Capture
// and Apply there is no catch-all, so a new alternative in Data fails to compile until both handle
// it.
template <class... Fs>
struct Overloaded : Fs... {
    using Fs::operator()...;
};

constexpr float kPi = 3.14159265f;

// Weighted sum rather than a + (b - a) t, so that t = 1 gives b exactly.
template <class T>
T Lerp(const T& a, const T& b, float t) {
    return a * (1.0f - t) + b * t;
}

Vec3 Read(const Transform& tf, TweenValue::Channel c) {
    switch (c) {
        case TweenValue::Channel::Position: return tf.position();
        case TweenValue::Channel::LocalPosition: return tf.localPosition;
        case TweenValue::Channel::LocalScale: return tf.localScale;
    }
    return {};
}

void Write(Transform& tf, TweenValue::Channel c, const Vec3& v) {
    switch (c) {
        case TweenValue::Channel::Position: tf.SetPosition(v); break;
        case TweenValue::Channel::LocalPosition: tf.localPosition = v; break;
        case TweenValue::Channel::LocalScale: tf.localScale = v; break;
    }
}

Quat ReadRotation(const Transform& tf, bool local) { return local ? tf.localRotation : tf.rotation(); }

void WriteRotation(Transform& tf, bool local, const Quat& q) {
    if (local) tf.localRotation = q;
    else tf.SetRotation(q);
}

// Decaying swings: the first towards the punch, those back scaled by the elasticity.
float PunchShape(float t, int vibrato, float elasticity) {
    // With vibrato 10 each half swing takes a tenth of the tween: at t = 0.05 the result is about
    // 0.95, at t = 0.15 about -0.85 times the elasticity. The factor 1 - t makes the end exactly
    // zero, which the rounded sine alone would not.
    float s = std::sin(kPi * static_cast<float>(vibrato) * t);
    if (s < 0.0f) s *= elasticity;
    return s * (1.0f - t);
}
}  // namespace

void TweenValue::Capture() {
    // Only a float property may lack a getter and then keeps the `from` it was given; the int and
    // colour getters are called unconditionally, so they must be set.
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [](FloatProperty& v) { if (v.get) v.from = v.get(); },
                   [](IntProperty& v) { v.from = v.get(); },
                   [](ColorProperty& v) { v.from = v.get(); },
                   [](TransformVector& v) { v.from = Read(*v.transform, v.channel); },
                   [](TransformRotation& v) {
                       v.from = ReadRotation(*v.transform, v.local);
                       // FullTurns blends Euler angles, so it starts from the angles derived from
                       // the current orientation, which need not be the ones it was once set with.
                       v.fromEuler = QuatToEuler(v.from);
                       v.to = EulerToQuat(v.toEuler);
                   },
                   [](Punch& v) { v.origin = Read(*v.transform, v.channel); },
               },
               data_);
}

void TweenValue::Apply(float t) const {
    std::visit(Overloaded{
                   [](std::monostate) {},
                   [t](const FloatProperty& v) { v.set(Lerp(v.from, v.to, t)); },
                   [t](const IntProperty& v) {
                       // Blended in double because a float cannot hold every int above 2^24.
                       // Halves round away from zero: from 0 to 5 at t = 0.5 gives 2.5 and writes
                       // 3.
                       const double x = v.from * (1.0 - t) + static_cast<double>(v.to) * t;
                       v.set(static_cast<int>(std::lround(x)));
                   },
                   [t](const ColorProperty& v) {
                       if (!v.alphaOnly) {
                           v.set(Lerp(v.from, v.to, t));
                           return;
                       }
                       Color c = v.get();
                       c.a = Lerp(v.from.a, v.to.a, t);
                       v.set(c);
                   },
                   [t](const TransformVector& v) {
                       const Vec3 target = Lerp(v.from, v.to, t);
                       // The untouched axes are read afresh on each write, so tweens on different
                       // axes of one channel can run together.
                       Vec3 now = Read(*v.transform, v.channel);
                       for (int i = 0; i < 3; ++i)
                           if (v.axes & (1u << i)) now[i] = target[i];
                       Write(*v.transform, v.channel, now);
                   },
                   [t](const TransformRotation& v) {
                       Quat q;
                       // The stored end is written as is, so no rounding from slerp or normalize
                       // is left in the final orientation.
                       if (t == 1.0f) {
                           q = v.to;
                       } else if (v.mode == RotateMode::FullTurns) {
                           // From 0 to -360 degrees, t = 0.5 gives -180, half a spin; as
                           // quaternions both ends are the same orientation and nothing would
                           // turn.
                           q = EulerToQuat(Lerp(v.fromEuler, v.toEuler, t));
                       } else {
                           // q and -q are one orientation; pick the sign that turns the short way.
                           const Quat to = glm::dot(v.from, v.to) < 0.0f ? -v.to : v.to;
                           q = glm::normalize(glm::slerp(v.from, to, t));
                       }
                       WriteRotation(*v.transform, v.local, q);
                   },
                   [t](const Punch& v) {
                       // The offset is added to the captured origin, not to the current value, so
                       // swings do not accumulate. All three axes are written, even where the
                       // amount is zero.
                       Write(*v.transform, v.channel,
                             v.origin + v.amount * PunchShape(t, v.vibrato, v.elasticity));
                   },
               },
               data_);
}

const void* TweenValue::subject() const {
    return std::visit(Overloaded{
                          [](const TransformVector& v) -> const void* { return v.transform; },
                          [](const TransformRotation& v) -> const void* { return v.transform; },
                          [](const Punch& v) -> const void* { return v.transform; },
                          [](const auto&) -> const void* { return nullptr; },
                      },
                      data_);
}

}  // namespace medal
