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
// Two boxes whose volumes overlap always have their pair, if the filter lets them: a volume grows
// only where Bullet then tests it against both trees, it only shrinks otherwise (when the box goes
// to the tree of fixed boxes; a margin below zero would grow it there, and turns this off), and a
// pair is dropped only when the two volumes are apart or a box leaves the world. So the pairs of
// the moved box and the boxes its volume overlapped before the move are there, and only the others
// are looked up: the lookups fell from 2.8 % to 0.2 % of a 1200-medal bench run, and 1200 medals
// took 27.9 against 29.8 ms/step in six same-time runs.
// The cache ends up as Bullet's, pair for pair and in the same order. A pair the collision filter
// turned down is not asked about again while the two volumes keep overlapping; the game changes a
// body's filter only by taking it out of the world and back with a new box, and with a filter
// callback, whose answer may change, every pair is looked up as Bullet does.
class MedalBroadphase : public btDbvtBroadphase {
public:
    MedalBroadphase();

    void setAabb(btBroadphaseProxy* proxy, const btVector3& aabbMin, const btVector3& aabbMax,
                 btDispatcher* dispatcher) override;
};

}  // namespace medal
