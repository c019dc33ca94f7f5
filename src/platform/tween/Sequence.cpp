/*
 * Works out where each new item goes on a sequence's timeline and hands the placing to
 * TweenManager. Append uses the current end, Join the start of the latest item, and a dead handle
 * leaves the timeline alone.
 */
#include "platform/tween/Sequence.h"

#include "platform/tween/TweenManager.h"

namespace medal {

template <class T>
Sequence& Sequence::Place(const TweenControl<T>& item, double at) {
    // Slots are indices into one manager's records, so an item from another manager would name an
    // unrelated tween.
    if (node() && item.manager_ == manager_)
        manager_->AddItem(slot_, item.slot_, item.generation_, at);
    return *this;
}

double Sequence::end() const {
    const TweenNode* n = node();
    return n ? n->duration : 0.0;
}

double Sequence::lastStart() const {
    const TweenNode* n = node();
    return n ? n->lastItemStart : 0.0;
}

Sequence& Sequence::Append(const Tween& tween) { return Place(tween, end()); }
Sequence& Sequence::Append(const Sequence& sequence) { return Place(sequence, end()); }
Sequence& Sequence::Join(const Tween& tween) { return Place(tween, lastStart()); }
Sequence& Sequence::Join(const Sequence& sequence) { return Place(sequence, lastStart()); }
Sequence& Sequence::Insert(float atSeconds, const Tween& tween) { return Place(tween, atSeconds); }
Sequence& Sequence::Insert(float atSeconds, const Sequence& sequence) {
    return Place(sequence, atSeconds);
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (TweenNode* n = node(); n && !n->captured && n->parent == kNoTween && seconds > 0.0f) {
        // No item is stored, the end just moves: after a 2 s tween, a 1 s interval gives duration
        // 3, and a Join now lands at 2.
        n->lastItemStart = n->duration;
        n->duration += seconds;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    if (node()) manager_->AddCallback(slot_, std::move(fn));
    return *this;
}

float Sequence::duration() const { return static_cast<float>(end()); }

}  // namespace medal
