#pragma once
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/tween/TweenManager.h"

namespace medal::testing {

// A private tween manager and a scene object to animate, stepped by hand.
class TweenFixture : public ::testing::Test {
protected:
    TweenManager tweens;
    Scene scene{0, "Tweens"};
    Transform& tf = scene.CreateObject("Item").transform();

    // Frames of `frame` seconds of both game and real time until `seconds` have passed.
    void Run(double seconds, float frame = 0.02f) {
        const int frames = static_cast<int>(seconds / frame + 0.5);
        for (int i = 0; i < frames; ++i) tweens.Update(frame, frame);
    }
};

}  // namespace medal::testing
