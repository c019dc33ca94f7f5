#pragma once
// Vector, rotation and colour types of the engine layer, with the Euler convention every saved
// rotation uses: degrees, applied about z, then x, then y (rotation = Ry * Rx * Rz).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace medal {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;
using Color = glm::vec4;  // linear RGBA, 0..1 (components above 1 glow brighter than white)

inline constexpr float kDegToRad = 0.017453292f;
inline constexpr float kRadToDeg = 57.29578f;

inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

Quat EulerToQuat(const Vec3& degrees);
Vec3 QuatToEuler(const Quat& q);  // each angle in [0, 360)
Quat AngleAxis(float degrees, const Vec3& axis);

// HSV to RGB with h in [0, 1] (0 and 1 are the same red), s in [0, 1], v >= 0.
Color HsvToRgb(float h, float s, float v);

}  // namespace medal
