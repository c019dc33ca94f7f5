#pragma once
#include <vector>

#include "platform/Math.h"
#include "platform/render/MeshFactory.h"

namespace medal {

// The points of a convex collider that closes pocket `pocket` of a ring of pockets (as
// MeshFactory::PocketRing and Dish build them, pocket k centred on the angle k x 360 / pockets,
// its lands at height `landY`), relative to `origin`, in the ring's axes. It fills the pocket's
// hollow and the near halves of the lands on either side up to the lands' ridges, flat. A ball
// blocker in a pocket longer than a ball leaves room beside it, and a roof over the pocket leaves a
// hollow between it and each neighbour's ridge or roof where a ball lies still for ever; on this
// flat top a turning dish keeps a ball rolling until it drops off an edge into an open pocket.
std::vector<Vec3> ClosedPocketHull(const PocketRingShape& ring, float landY, int pocket, const Vec3& origin);

}  // namespace medal
