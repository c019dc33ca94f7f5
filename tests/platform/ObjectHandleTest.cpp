#include <vector>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "platform/GameObject.h"
#include "platform/ObjectHandle.h"
#include "platform/Scene.h"

namespace medal {
namespace {

class Ball : public Component {
public:
    int hits = 0;
};

// Each frame destroys every ball whose turn it is and counts a hit on every ball that still
// exists, reached only through handles taken when the balls were made.
class BallKeeper : public Component {
public:
    std::vector<Handle<Ball>> balls;
    std::vector<int> dieAtFrame;
    int frame = 0;
    int reachedGone = 0;
    void Update() override {
        ++frame;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            if (dieAtFrame[i] == frame) gameObject().scene().Destroy(balls[i]->gameObject());
        }
        for (const Handle<Ball>& b : balls) {
            if (Ball* ball = b.get()) {
                ++ball->hits;
            } else {
                ++reachedGone;
            }
        }
    }
};

TEST(ObjectHandle, TwoBallsDestroyedInOneFrameReadGoneAtOnceAndAfterTheyAreFreed) {
    BallKeeper* keeper = nullptr;
    std::vector<Ball*> made;
    testing::EngineFixture f([&](Scene& s) {
        keeper = &s.CreateObject("Keeper").AddComponent<BallKeeper>();
        for (int i = 0; i < 3; ++i) {
            made.push_back(&s.CreateObject("Ball").AddComponent<Ball>());
            keeper->balls.emplace_back(*made.back());
            keeper->dieAtFrame.push_back(i < 2 ? 2 : 0);
        }
    });
    f.StepFrames(1);
    EXPECT_EQ(keeper->reachedGone, 0);
    EXPECT_EQ(made[0]->hits, 1);
    f.StepFrames(1);
    // Both died in this frame's Update, before the loop that reaches every ball that exists.
    EXPECT_FALSE(keeper->balls[0]);
    EXPECT_FALSE(keeper->balls[1]);
    EXPECT_EQ(keeper->reachedGone, 2);
    f.StepFrames(3);  // freed at the end of the frame; the handles still read gone
    EXPECT_EQ(keeper->reachedGone, 2 * 4);
    ASSERT_TRUE(keeper->balls[2]);
    EXPECT_EQ(keeper->balls[2]->hits, 5);
}

TEST(ObjectHandle, ANewObjectInAFreedSlotIsNotReachedThroughAnOldHandle) {
    GameObject* first = nullptr;
    testing::EngineFixture f([&](Scene& s) { first = &s.CreateObject("First"); });
    const ObjectHandle old(*first);
    ASSERT_EQ(old.get(), first);
    f.scene().Destroy(*first);
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(ObjectHandle(*first).get(), nullptr) << "a handle taken from a destroyed object names nothing";
    f.StepFrames(1);
    GameObject& second = f.scene().CreateObject("Second");
    EXPECT_EQ(old.get(), nullptr);
    EXPECT_EQ(ObjectHandle(second).get(), &second);
    EXPECT_FALSE(ObjectHandle());
}

}  // namespace
}  // namespace medal
