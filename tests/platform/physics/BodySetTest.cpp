#include <vector>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <gtest/gtest.h>

#include "platform/physics/BodySet.h"

namespace medal {
namespace {

// Bodies side by side in one array, as a pool would place them: their addresses differ only in
// the bits a careless hash would drop or fold together.
TEST(BodySet, FindsExactlyTheBodiesPutInAcrossSizesAndRefills) {
    std::vector<btCollisionObject> bodies(600);
    BodySet set;
    for (int count : {0, 1, 7, 300, 3}) {
        set.Reset(count);
        // Every second body, so that the ones left out lie between the ones in.
        for (int i = 0; i < count; ++i) set.Insert(&bodies[2 * i]);
        for (int i = 0; i < count; ++i) set.Insert(&bodies[2 * i]);  // twice changes nothing
        for (int i = 0; i < static_cast<int>(bodies.size()); ++i) {
            const bool in = i % 2 == 0 && i / 2 < count;
            EXPECT_EQ(set.Contains(&bodies[i]), in) << "body " << i << " after a set of " << count;
        }
    }
}

}  // namespace
}  // namespace medal
