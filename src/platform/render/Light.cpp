/*
 * Reads the light's direction from its transform on every call.
 */
#include "platform/render/Light.h"

#include "platform/Transform.h"

namespace medal {

Vec3 Light::direction() const { return transform().forward(); }

}  // namespace medal
