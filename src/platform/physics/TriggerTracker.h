#pragma once
#include <vector>

#include "platform/Math.h"

class btCollisionObject;

namespace medal {

class MedalDispatcher;

enum class TriggerPhase { Enter, Stay, Exit };

// A collision flag of ours on bodies that report their solid contacts. Read beside the flag
// that tells a trigger, so a pair of bodies that did not opt in costs one test more.
inline constexpr int kReportsContactsFlag = 1 << 14;

// Bullet reports one touching pair many times per step (several manifolds, several points, every
// substep); a trigger needs each pair once. After a step this turns the overlapping pairs with a
// trigger (a body without contact response) into enter, stay and exit events, one per pair, and
// likewise the touching solid pairs of which a body reports its contacts.
class TriggerTracker {
public:
    struct Event {
        const btCollisionObject* a;
        const btCollisionObject* b;
        TriggerPhase phase;
        bool contact;    // a solid contact, not a trigger
        Vec3 pointOnB;   // the deepest point of a contact (its last one for an exit)
        Vec3 normalOnB;  // unit, from b towards a
    };

    // The events of the step just taken; valid until the next call.
    const std::vector<Event>& Update(const MedalDispatcher& dispatcher);
    // A body that leaves the world ends its pairs without an exit.
    void Forget(const btCollisionObject* body);
    int pairCount() const { return static_cast<int>(current_.size()); }

private:
    // Kept in the order of the bodies' broadphase ids, which follow the order the bodies joined
    // the world: the events of a step, and what their callbacks do, come in the same order in
    // every run. Addresses would not, as they depend on what the process allocated before.
    struct Pair {
        const btCollisionObject* a;
        const btCollisionObject* b;
        int idA;
        int idB;
        bool contact;
        float distance;  // of the deepest point
        Vec3 pointOnB;
        Vec3 normalOnB;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool operator==(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };
    static Pair Make(const btCollisionObject* a, const btCollisionObject* b);
    static Event EventOf(const Pair& p, TriggerPhase phase) {
        return {p.a, p.b, phase, p.contact, p.pointOnB, p.normalOnB};
    }

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Event> events_;
};

}  // namespace medal
