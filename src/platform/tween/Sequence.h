#pragma once
#include "platform/tween/Tween.h"

namespace medal {

// Handle to a timeline of tweens and callbacks, played as one tween. Build it in one go, before
// it starts: items added once it runs are ignored. A tween placed in a sequence belongs to it
// (it no longer runs on its own); killing the sequence kills its tweens.
// Items starting at the same time run in the order they were added.
class Sequence : public TweenControl<Sequence> {
public:
    Sequence() = default;

    Sequence& Append(const Tween& tween);         // after everything so far
    Sequence& Append(const Sequence& sequence);
    Sequence& Join(const Tween& tween);           // together with the item added last
    Sequence& Join(const Sequence& sequence);
    Sequence& Insert(float atSeconds, const Tween& tween);
    Sequence& Insert(float atSeconds, const Sequence& sequence);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> fn);

    float duration() const;  // of one loop, seconds

private:
    friend class TweenManager;
    using TweenControl::TweenControl;
    template <class T>
    Sequence& Place(const TweenControl<T>& item, double at);
    double end() const;
    double lastStart() const;
};

}  // namespace medal
