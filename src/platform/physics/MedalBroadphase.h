#pragma once
#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>

namespace medal {

// Bullet's dbvt broadphase, with the pair cache's lookups left out for the pairs that a moved box
// is known to have already.
// Every box is refreshed each substep (PhysicsSettings::ApplyTo), and one that leaves its fattened
// volume gets a new one and is tested against both trees. Bullet then adds every pair the new
// volume overlaps, and the pair cache looks each one up in its hash table although nearly all are
// there already: at 1200 medals the table and the pairs no longer fit the processor's cache, and
// those lookups took 11 times their time at 300 medals for 4 times the medals (about 3 % of a
// 1200-medal step).
// Two boxes whose volumes overlap always have their pair: a volume grows only where Bullet then
// tests it against both trees, it only shrinks otherwise (when the box goes to the tree of fixed
// boxes), and a pair is dropped only when the two volumes are apart or a box leaves the world. So
// the pairs of the moved box and the boxes its volume overlapped before the move are there, and
// only the others are looked up. The cache ends up as Bullet's, pair for pair and in the same
// order. The collision filter of a pair is asked when the pair is added and not again; it does
// not change while both boxes stay, since a body changes its filter only by leaving the world and
// coming back with a new box.
class MedalBroadphase : public btDbvtBroadphase {
public:
    MedalBroadphase();

    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
};

}  // namespace medal
