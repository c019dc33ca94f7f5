#pragma once

namespace medal {

// Picks the share of the full render size the 3D scene is drawn at, so a machine that cannot fill
// every pixel in time still holds its frame rate: while frames run late the picture shrinks one
// step a frame; after a run of frames with room to spare it grows back one step. A single late
// frame (the machine busy elsewhere for a moment) is not enough: the frames' load is smoothed
// first. A step up that runs late at once (the cost jumps there, as where the shadows grow back)
// makes the next try at that scale wait twice as long, so the picture does not keep bouncing off
// it; steps below it come as quickly as ever. The interface is always drawn at full size.
class DynamicResolution {
public:
    static constexpr float MIN_SCALE = 0.5f;     // below half the picture blurs more than it helps
    static constexpr float STEP = 0.05f;         // of the full size, about 10 % of a frame's pixels
    static constexpr float LATE = 0.95f;         // of the budget: a frame this long is late
    static constexpr float ROOM = 0.65f;         // of the budget: a step up still fits
    static constexpr int FRAMES_BEFORE_UP = 20;  // with room in a row before one step up
    static constexpr float SMOOTHING = 0.3f;     // weight of the newest frame in the smoothed load
    static constexpr int FRAMES_TO_HOLD = 30;    // a step up that runs late sooner did not hold
    static constexpr int MOST_FRAMES_BEFORE_UP = 16 * FRAMES_BEFORE_UP;  // about ten seconds

    // One finished frame: the seconds it kept the machine busy against the seconds it had.
    void FrameTimed(float busySeconds, float budgetSeconds);
    float scale() const { return scale_; }
    // Roomy frames in a row a step up to the scale that last failed to hold waits for.
    int framesBeforeUp() const { return framesBeforeUp_; }

private:
    float scale_ = 1.0f;
    float load_ = 0.0f;  // smoothed busy share of the budget
    int roomyFrames_ = 0;
    static constexpr float kNoFailure = 2.0f;  // above any scale
    int framesBeforeUp_ = FRAMES_BEFORE_UP;
    int sinceUp_ = FRAMES_TO_HOLD;  // frames since the last step up
    float failedAt_ = kNoFailure;   // the scale whose step up last ran late at once
};

}  // namespace medal
