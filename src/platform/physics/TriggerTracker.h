#pragma once
#include <vector>

class btCollisionObject;
class btDispatcher;

namespace medal {

enum class TriggerPhase { Enter, Stay, Exit };

// Bullet reports one touching pair many times per step (several manifolds, several points, every
// substep); a trigger needs each pair once. After a step this turns the overlapping pairs with a
// trigger (a body without contact response) into enter, stay and exit events, one per pair.
class TriggerTracker {
public:
    struct Event {
        const btCollisionObject* a;
        const btCollisionObject* b;
        TriggerPhase phase;
    };

    // The events of the step just taken; valid until the next call.
    const std::vector<Event>& Update(btDispatcher& dispatcher);
    // A body that leaves the world ends its pairs without an exit.
    void Forget(const btCollisionObject* body);
    int pairCount() const { return static_cast<int>(current_.size()); }

private:
    struct Pair {
        const btCollisionObject* a;
        const btCollisionObject* b;
        bool operator<(const Pair& o) const { return a != o.a ? a < o.a : b < o.b; }
        bool operator==(const Pair& o) const { return a == o.a && b == o.b; }
    };

    std::vector<Pair> current_;
    std::vector<Pair> previous_;
    std::vector<Event> events_;
};

}  // namespace medal
