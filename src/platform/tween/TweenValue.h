#pragma once
#include <cstdint>
#include <functional>
#include <variant>

#include "platform/Math.h"

namespace medal {

class Transform;

enum class Axis : std::uint8_t { X, Y, Z };

// How a rotation tween turns: the short way to the end orientation, or through the Euler angles
// as given, so that going from 0 to -360 degrees spins once.
enum class RotateMode : std::uint8_t { Shortest, FullTurns };

// What one tween writes and the start value it read when it began. Start values are read once,
// when the tween first starts, and kept for restarts and loops.
class TweenValue {
public:
    enum class Channel : std::uint8_t { Position, LocalPosition, LocalScale };

    struct FloatProperty {
        std::function<float()> get;  // empty: a plain value tween that starts at `from`
        std::function<void(float)> set;
        float from = 0.0f, to = 0.0f;
    };
    struct IntProperty {
        std::function<int()> get;
        std::function<void(int)> set;
        int from = 0, to = 0;
    };
    struct ColorProperty {
        std::function<Color()> get;
        std::function<void(const Color&)> set;
        Color from{}, to{};
        bool alphaOnly = false;  // other channels are read back each frame, so a colour tween may run alongside
    };
    struct TransformVector {
        Transform* transform = nullptr;
        Channel channel = Channel::LocalPosition;
        std::uint8_t axes = 0b111;  // bit 0 x, 1 y, 2 z; the others stay as they are
        Vec3 from{}, to{};
    };
    struct TransformRotation {
        Transform* transform = nullptr;
        bool local = true;
        RotateMode mode = RotateMode::Shortest;
        Vec3 toEuler{};
        Quat from{}, to{};
        Vec3 fromEuler{};
    };
    struct Punch {
        Transform* transform = nullptr;
        Channel channel = Channel::LocalScale;
        Vec3 amount{};
        int vibrato = 10;        // half swings over the tween
        float elasticity = 1.0f; // 0: never swings back past the start, 1: swings back fully
        Vec3 origin{};
    };
    using Data = std::variant<std::monostate, FloatProperty, IntProperty, ColorProperty,
                              TransformVector, TransformRotation, Punch>;

    TweenValue() = default;
    template <class T>
    explicit TweenValue(T data) : data_(std::move(data)) {}

    void Capture();
    // t is the eased progress; 0 writes the start value and 1 exactly the end value.
    void Apply(float t) const;
    // The transform this tween writes, if any: killing by it stops the tween too.
    const void* subject() const;

private:
    Data data_;
};

}  // namespace medal
