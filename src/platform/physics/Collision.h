#pragma once
#include "platform/Math.h"

namespace medal {

class Collider;

// One solid contact as the body that opted in to contact events sees it.
struct Collision {
    Collider& collider;  // the other body's collider: its first solid one when it has several
    Vec3 point;          // world position of the contact's deepest point
    Vec3 normal;         // unit, from the other body towards this one
};

}  // namespace medal
