#pragma once
#include <array>

#include "overcome/Odds.h"
#include "platform/Math.h"
#include "platform/render/MeshFactory.h"
#include "platform/tween/AnimationCurve.h"

namespace medal {

// A pocket of a stage: its kind and, for a hold pocket, which hold place it is.
struct StagePocket {
    Odds odds;
    int holdNo = -1;
};

// A bet button: its label, its signed step and where it sits in the bet controls.
struct OvercomeBetButton {
    const char* label;
    int value;
    Vec2 position;
};

// The overcome board in scene units (a ball is 0.07 across), its camera poses and its screen.
struct OvercomeLayout {
    float fixedStep = 0.01f;
    Vec3 gravity{0.0f, -6.54f, 0.0f};

    float ballRadius = 0.035f;
    float ballMass = 0.05f;
    float ballFriction = 0.3f;
    float ballRestitution = 0.2f;
    // Where the game's ball is shot from: straight down onto the first stage's row of pockets.
    Vec3 shootPoint{0.0f, 1.15f, 1.0f};
    float stageRescueAfter = 30.0f;  // seconds a stage ball may take before it is shot again
    float stageFloorY = -0.2f;       // a stage ball below this has left the board

    // First stage: a row of bins that slides along x on its curve (x = curve x 0.24).
    Vec3 firstStageCentre{0.0f, 0.8f, 1.0f};
    // Kinds set against the shares the slide gives each bin (the drop lands most often in the
    // bins under it at the slide's ends), for a return near 90 %: see the SideGameReturns bench.
    std::array<StagePocket, 7> firstStagePockets{{{Odds::Out},
                                                  {Odds::Hold, 0},
                                                  {Odds::_1stNext},
                                                  {Odds::_X1},
                                                  {Odds::Hold, 1},
                                                  {Odds::Out},
                                                  {Odds::Hold, 2}}};
    float binWidth = 0.1f;      // centre to centre
    float binDepth = 0.1f;      // along z
    float binWallHeight = 0.05f;  // under a held ball's top, so that no ball can rest on one
    float binWallThickness = 0.012f;
    float binFloorThickness = 0.02f;
    float firstStageSlide = 0.24f;
    // The slide's curve over its own time: out to one side, back and over to the other.
    std::array<Keyframe, 5> firstStageCurve{{{0.0f, 0.0f, 4.0f, 4.0f},
                                             {0.25f, 1.0f, 0.0f, 0.0f},
                                             {0.5f, 0.0f, -4.0f, -4.0f},
                                             {0.75f, -1.0f, 0.0f, 0.0f},
                                             {1.0f, 0.0f, 4.0f, 4.0f}}};

    // Second stage: a field on a 1 degree tilt, swaying, with its pockets along the low edge.
    Vec3 secondStageCentre{0.0f, 0.45f, 0.95f};
    Vec3 secondStageSize{1.3f, 0.02f, 0.5f};
    float secondStageWallHeight = 0.08f;
    std::array<StagePocket, 5> secondStagePockets{{{Odds::Out}, {Odds::_Xhatena}, {Odds::_2ndNext}, {Odds::_X2}, {Odds::Out}}};
    float secondBinDepth = 0.1f;
    // Under the board: catches what the next pockets let through and what leaves the field.
    Vec3 catchFloorCentre{0.0f, 0.1f, 0.9f};
    Vec3 catchFloorSize{2.5f, 0.02f, 1.6f};
    float boardFriction = 0.4f;
    float boardRestitution = 0.2f;

    // Third stage: the clun, a pocket dish in a counter-turning ring (the lottery lab's shape).
    Vec3 clunCentre{0.0f, 0.3f, 2.6f};
    PocketRingShape clunPockets{0.22f, 0.42f, 8, 0.7f, 0.06f, 0.03f, 0.015f, 4, 0.02f};
    float clunBowlRadius = 0.7f;
    float clunBowlDepth = 0.16f;
    float clunHubHeight = 0.08f;
    std::array<Odds, 8> clunKinds{Odds::_Xhatena, Odds::_X2, Odds::_X3, Odds::RushChance,
                                  Odds::_X2,      Odds::_X4, Odds::_X3, Odds::_X2};
    std::array<Odds, 8> rushKinds{Odds::_X2, Odds::Out, Odds::_X3, Odds::_Xhatena,
                                  Odds::Out, Odds::_X2, Odds::_X4, Odds::Out};
    float clunRingInnerRadius = 0.72f;
    float clunRingThickness = 0.04f;
    float clunRingHeight = 0.15f;
    int clunRingSegments = 24;
    Vec3 clunLaunchOffset{0.0f, 0.08f, 0.6f};  // from clunCentre, over the bowl's far slope
    float clunRescueAfter = 15.0f;
    float clunFloorY = -50.0f;
    // The rush's nails: pins standing on the bowl's slope, on a circle between pockets and lip.
    int nailCount = 12;
    float nailRadius = 0.012f;
    float nailHeight = 0.08f;
    float nailCircle = 0.55f;

    // Camera poses (position, Euler degrees) of the three stages.
    std::array<Vec3, 3> cameraPositions{Vec3{0.0f, 1.9f, 0.25f}, Vec3{0.0f, 1.5f, 0.45f}, Vec3{0.0f, 1.55f, 1.4f}};
    std::array<Vec3, 3> cameraEulers{Vec3{58.0f, 0.0f, 0.0f}, Vec3{64.0f, 0.0f, 0.0f}, Vec3{50.0f, 0.0f, 0.0f}};
    float cameraFov = 50.0f;
    Vec3 lightEuler{55.0f, 20.0f, 0.0f};

    // Screen, in design units from the centre.
    Vec2 betControlPosition{0.0f, -390.0f};  // clear of the menu banner along the bottom
    std::array<OvercomeBetButton, 4> betButtons{{{"-100", -100, {-270.0f, 0.0f}},
                                                 {"-10", -10, {-150.0f, 0.0f}},
                                                 {"+10", 10, {150.0f, 0.0f}},
                                                 {"+100", 100, {270.0f, 0.0f}}}};
    Vec2 betButtonSize{105.0f, 80.0f};
    Vec2 startButtonPosition{0.0f, -500.0f};
    Vec2 startButtonSize{300.0f, 90.0f};
};

inline constexpr OvercomeLayout kOvercomeLayout{};

}  // namespace medal
