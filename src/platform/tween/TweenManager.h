#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/Math.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenNode.h"
#include "platform/tween/TweenValue.h"

namespace medal {

class Transform;

// Owns and advances every tween. The frame loop calls Update once per frame, after the timed
// routines and before LateUpdate. Tweens live in a pool of reused records, so a frame of
// steady tweening allocates nothing. Main thread only.
//
// A target is any address that identifies an owner (a Transform, a component, an image): kill
// a target's tweens before the target goes away. Transform tweens also answer to the transform
// they write, so Kill(&transform) always stops them, whatever their target.
class TweenManager {
public:
    struct Settings {
        // Ease of a tween that is not given one: the usual default of tweening, quick then soft.
        Ease defaultEase = Ease::OutQuad;
        // Records made up front; a screen full of animated icons and windows stays below this.
        std::size_t initialPoolSize = 128;
    };

    TweenManager();
    explicit TweenManager(Settings settings);
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // The engine's manager, which the frame loop advances.
    static TweenManager& I();

    void Update(float scaledDelta, float unscaledDelta);

    // Values through a getter and a setter; the getter is read once, when the tween starts.
    Tween To(const void* target, std::function<float()> get, std::function<void(float)> set,
             float end, float duration);
    // Rounds to the nearest whole number on every write; ends exactly at `end`.
    Tween To(const void* target, std::function<int()> get, std::function<void(int)> set, int end,
             float duration);
    // From `from` to `to`, handing each value to `onValue`.
    Tween Value(const void* target, float from, float to, float duration,
                std::function<void(float)> onValue);
    Tween ToColor(const void* target, std::function<Color()> get,
                  std::function<void(const Color&)> set, const Color& end, float duration);
    // Only the alpha changes; the colour channels are read back on every write.
    Tween ToAlpha(const void* target, std::function<Color()> get,
                  std::function<void(const Color&)> set, float endAlpha, float duration);

    Tween Move(Transform& tf, const Vec3& worldEnd, float duration);
    Tween LocalMove(Transform& tf, const Vec3& localEnd, float duration);
    Tween LocalMoveAxis(Transform& tf, Axis axis, float localEnd, float duration);
    Tween Scale(Transform& tf, const Vec3& end, float duration);
    Tween Scale(Transform& tf, float uniformEnd, float duration);
    Tween Rotate(Transform& tf, const Vec3& worldEulerEnd, float duration,
                 RotateMode mode = RotateMode::Shortest);
    Tween LocalRotate(Transform& tf, const Vec3& localEulerEnd, float duration,
                      RotateMode mode = RotateMode::Shortest);
    // Shakes away from the start and back to it; `vibrato` half swings, the later ones smaller.
    // Linear unless told otherwise, so the swings keep their rhythm.
    Tween PunchScale(Transform& tf, const Vec3& amount, float duration, int vibrato = 10,
                     float elasticity = 1.0f);
    Tween PunchPosition(Transform& tf, const Vec3& amount, float duration, int vibrato = 10,
                        float elasticity = 1.0f);

    Sequence NewSequence();

    // Kills every tween whose target (or written transform) is `target`, and every sequence
    // holding one. Returns how many top-level tweens were killed.
    int Kill(const void* target);
    void KillAll();
    bool IsPlaying(const void* target) const;
    // Tweens and sequences not yet killed, nested ones included (a gauge for leaks).
    std::size_t liveCount() const { return liveCount_; }

private:
    template <class Self>
    friend class TweenControl;
    friend class Tween;
    friend class Sequence;

    struct Entry {
        std::uint32_t slot;
        std::uint32_t generation;
    };

    TweenNode* Live(std::uint32_t slot, std::uint32_t generation);
    const TweenNode* Live(std::uint32_t slot, std::uint32_t generation) const;
    bool Alive(std::uint32_t slot, std::uint32_t generation) const {
        return Live(slot, generation) != nullptr;
    }
    std::uint32_t Allocate();
    Tween MakeTween(const void* target, TweenValue value, float duration);

    // Playback. Each returns false once the tween at `slot` has been killed by a callback.
    void Tick(std::uint32_t slot, double delta);
    bool AdvanceTo(std::uint32_t slot, double elapsed);
    bool PlaySequence(std::uint32_t slot, double elapsed);
    bool PlayItemsForward(std::uint32_t slot, double local);
    void PoseItems(const TweenNode& sequence, double local);
    void Pose(const TweenNode& node, double elapsed);
    bool Call(const std::function<void()>& fn, std::uint32_t slot);
    void Rewind(TweenNode& node);
    void ResetItems(TweenNode& sequence);
    bool Matches(const TweenNode& node, const void* target) const;

    // Control, called through the handles.
    void KillSlot(std::uint32_t slot);
    void CompleteSlot(std::uint32_t slot);
    void RestartSlot(std::uint32_t slot);
    void AddItem(std::uint32_t sequence, std::uint32_t child, std::uint32_t childGeneration,
                 double at);
    void AddCallback(std::uint32_t sequence, std::function<void()> fn);

    void Release(std::uint32_t slot);
    void FinishRun();

    Settings settings_;
    std::deque<TweenNode> nodes_;  // a deque: records stay put while callbacks make new tweens
    std::vector<std::uint32_t> free_;
    std::vector<Entry> active_;      // top-level tweens in creation order, with stale entries
    std::vector<std::uint32_t> toRelease_;
    int running_ = 0;  // depth of calls that run callbacks; slots are released only at depth 0
    std::size_t liveCount_ = 0;
};

}  // namespace medal
