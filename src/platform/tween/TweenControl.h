#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/LoopType.h"

namespace medal {

class TweenManager;
struct TweenNode;

// What Tween and Sequence handles share: settings that chain, and control of a running tween.
// A handle names its tween by slot and generation, so one kept after the tween has ended (or
// was killed) is harmless: every call on it does nothing and the queries answer false.
// Chain the settings where the tween is made: delay and loops are fixed once it has started or
// sits in a sequence. Tweens inside a sequence are played by it: control them through it.
template <class Self>
class TweenControl {
public:
    TweenControl() = default;

    Self& SetDelay(float seconds);
    // count -1 loops without end (not allowed inside a sequence: there it plays once).
    Self& SetLoops(int count, LoopType type = LoopType::Restart);
    // true: advances on real time, so it runs while the game is paused (time scale 0).
    Self& SetUpdate(bool realTime);
    Self& SetTarget(const void* target);
    // false keeps the tween after it completes, for Restart; it lives until killed.
    Self& SetAutoKill(bool autoKill);
    Self& OnStart(std::function<void()> fn);     // after the delay, before the first value is written
    Self& OnUpdate(std::function<void()> fn);    // after every frame's value is written
    Self& OnComplete(std::function<void()> fn);  // once, after the end value is written

    bool IsActive() const;   // not killed (a completed tween kept by SetAutoKill(false) is active)
    bool IsPlaying() const;  // active, not complete (waiting out its delay counts as playing)
    // Stops it where it is; no further callbacks run and its target is not touched again.
    void Kill();
    // Jumps to the end: the end value is written, pending callbacks and OnComplete run.
    // An endless loop completes at the end of its current loop.
    void Complete();
    // Plays again from the start values read when it first started, delay included.
    void Restart();

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

protected:
    friend class TweenManager;
    friend class Sequence;  // reads the slot of the tweens placed in it
    TweenControl(TweenManager* manager, std::uint32_t slot, std::uint32_t generation)
        : manager_(manager), slot_(slot), generation_(generation) {}
    Self& self() { return static_cast<Self&>(*this); }
    TweenNode* node() const;  // nullptr once the tween is gone

    TweenManager* manager_ = nullptr;
    std::uint32_t slot_ = 0;
    std::uint32_t generation_ = 0;
};

}  // namespace medal
