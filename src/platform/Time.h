#pragma once

namespace medal {

// The clock of the frame loop. Game time is scaled by timeScale; inside FixedUpdate and the
// physics step, deltaTime() is the fixed step, so per-step code reads one value either way.
class Time {
public:
    static float deltaTime() { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
    static float unscaledDeltaTime() { return unscaledDeltaTime_; }
    static float timeScale() { return timeScale_; }
    static void SetTimeScale(float scale) { timeScale_ = scale < 0.0f ? 0.0f : scale; }
    static float fixedDeltaTime() { return fixedDeltaTime_; }
    static void SetFixedDeltaTime(float step) { fixedDeltaTime_ = step; }
    static long long frameCount() { return frameCount_; }
    static double time() { return time_; }
    static double realtimeSinceStartup() { return realtime_; }
    static bool inFixedStep() { return inFixedStep_; }

private:
    friend class Engine;
    static void Reset();

    static inline float deltaTime_ = 0.0f;
    static inline float unscaledDeltaTime_ = 0.0f;
    static inline float timeScale_ = 1.0f;
    static inline float fixedDeltaTime_ = 0.02f;
    static inline long long frameCount_ = 0;
    static inline double time_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline bool inFixedStep_ = false;
};

}  // namespace medal
