#pragma once
#include "platform/Math.h"
#include "platform/render/MeshFactory.h"

namespace medal {

// The lottery lab's dish, ring, ball and rail, in scene units (the clun's size), with the clun
// view's step and gravity. The dish's top (its lip) is at dishCentre.y.
struct LotteryLabLayout {
    float fixedStep = 0.01f;  // seconds per physics step in the chances
    Vec3 gravity{0.0f, -6.54f, 0.0f};

    Vec3 dishCentre{0.0f, 1.0f, 0.0f};
    PocketRingShape pockets{0.22f, 0.42f, 8, 0.7f, 0.06f, 0.03f, 0.015f, 4, 0.02f};
    float bowlRadius = 0.7f;
    float bowlDepth = 0.16f;
    float hubHeight = 0.08f;
    float dishFriction = 0.4f;
    float dishRestitution = 0.2f;

    float ringInnerRadius = 0.72f;  // just outside the dish's lip
    float ringThickness = 0.04f;
    float ringHeight = 0.15f;       // above the lip
    int ringSegments = 24;

    float ballRadius = 0.035f;
    float ballMass = 0.05f;
    float ballFriction = 0.3f;
    float ballRestitution = 0.2f;

    // The end of the rail the balls roll off: over the bowl's far slope, rolling in towards the centre.
    Vec3 dropOffset{0.0f, 0.06f, 0.6f};  // from dishCentre
    float dropJitter = 0.015f;           // +- in x and z
    float dropSpeed = 0.3f;              // towards the centre
    float dropSpeedJitter = 0.05f;
    // The rail as drawn, from over the ring down to where the balls leave it (from dishCentre).
    Vec3 railPath[3] = {{0.0f, 0.3f, 0.95f}, {0.0f, 0.22f, 0.8f}, {0.0f, 0.06f - 0.035f, 0.6f}};
    float railBarRadius = 0.006f;
    float railGauge = 0.045f;

    // Pockets close and open as the clun's do: a medal pocket that took a ball is closed, a
    // jackpot pocket opens them all again. Off, every pocket stays open.
    bool closeAsTheClun = false;
    int jackpotPockets[2] = {0, 4};

    float restDrift = 0.01f;    // in the pocket's axes, how far a ball at rest may rattle
    float restSeconds = 0.5f;
    float rescueAfter = 15.0f;  // seconds from a drop
    float unresolvedAfter = 60.0f;

    Vec3 cameraPosition{0.0f, 2.25f, -1.2f};
    Vec3 cameraEuler{50.0f, 0.0f, 0.0f};
    Vec3 lightEuler{60.0f, 30.0f, 0.0f};
};

inline constexpr int kLotteryLabPockets = 8;

}  // namespace medal
