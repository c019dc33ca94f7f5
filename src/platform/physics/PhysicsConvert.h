#pragma once
// Between the engine's glm types and Bullet's, for the physics components only.
#include <LinearMath/btTransform.h>

#include "platform/Math.h"

namespace medal {

inline btVector3 ToBullet(const Vec3& v) { return btVector3(v.x, v.y, v.z); }
inline btQuaternion ToBullet(const Quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }
inline btTransform ToBullet(const Vec3& p, const Quat& q) { return btTransform(ToBullet(q), ToBullet(p)); }
inline Vec3 ToVec3(const btVector3& v) { return Vec3(v.x(), v.y(), v.z()); }
inline Quat ToQuat(const btQuaternion& q) { return Quat(q.w(), q.x(), q.y(), q.z()); }

}  // namespace medal
