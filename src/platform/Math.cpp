/*
 * Converts between Euler angles and quaternions, and from HSV to RGB.
 */
#include "platform/Math.h"

#include <cmath>

namespace medal {

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    // Adding 360 to a tiny negative remainder can round to exactly 360, which must become 0.
    // Ordinary values are done by now: -90 gives 270.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

Quat AngleAxis(float degrees, const Vec3& axis) {
    // The axis may have any length except zero, which cannot be normalized.
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

Quat EulerToQuat(const Vec3& degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) *
           AngleAxis(degrees.z, {0, 0, 1});
}

Vec3 QuatToEuler(const Quat& qIn) {
    // Inverse of Ry * Rx * Rz, read off the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(qIn));
    // m[col][row]; for R = Ry Rx Rz: R(1,2) = -sin(x).
    const float sx = -m[2][1];
    float x, y, z;
    if (std::fabs(sx) < 0.9999f) {
        x = std::asin(sx);
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // gimbal lock: fold z into y
        // With x at a quarter turn, y and z turn about the same line, so only their combination
        // can be recovered.
        x = sx > 0 ? 1.5707964f : -1.5707964f;
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Color HsvToRgb(float h, float s, float v) {
    // Hue wraps: 1.25 and -0.75 both become 0.25.
    h = h - std::floor(h);
    const float c = v * s;
    const float hp = h * 6.0f;
    const float x = c * (1.0f - std::fabs(std::fmod(hp, 2.0f) - 1.0f));
    float r = 0, g = 0, b = 0;
    // For h 0.5, s 1, v 1: c is 1, hp is 3 and x is 1, so case 3 gives cyan.
    switch (static_cast<int>(hp) % 6) {
        case 0: r = c; g = x; break;
        case 1: r = x; g = c; break;
        case 2: g = c; b = x; break;
        case 3: g = x; b = c; break;
        case 4: r = x; b = c; break;
        default: r = c; b = x; break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1.0f};
}

}  // namespace medal
