/*
 * Routes each handle call to the record behind it. node() looks the record up afresh each time,
 * settings write straight into it, and Kill, Complete and Restart go through TweenManager because
 * they also reach into children or run callbacks. Setters return the handle so that calls chain.
 */
#include "platform/tween/TweenControl.h"

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

namespace medal {

template <class Self>
TweenNode* TweenControl<Self>::node() const {
    // A default-made handle has no manager and so behaves like one whose tween has ended.
    return manager_ ? manager_->Live(slot_, generation_) : nullptr;
}

template <class Self>
Self& TweenControl<Self>::SetDelay(float seconds) {
    TweenNode* n = node();
    // Timing is fixed once the tween runs or sits in a sequence.
    if (n && !n->started && n->parent == kNoTween) {
        n->delay = seconds > 0.0f ? seconds : 0.0f;
        n->delayLeft = n->delay;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetLoops(int count, LoopType type) {
    TweenNode* n = node();
    if (n && !n->started && n->parent == kNoTween) {
        // 0 counts as one play, and each negative count is stored as -1, the endless mark.
        n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
        n->loopType = type;
    }
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetUpdate(bool realTime) {
    if (TweenNode* n = node()) n->realTime = realTime;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetTarget(const void* target) {
    if (TweenNode* n = node()) n->target = target;
    return self();
}

template <class Self>
Self& TweenControl<Self>::SetAutoKill(bool autoKill) {
    if (TweenNode* n = node()) n->autoKill = autoKill;
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnStart(std::function<void()> fn) {
    if (TweenNode* n = node()) n->onStart = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnUpdate(std::function<void()> fn) {
    if (TweenNode* n = node()) n->onUpdate = std::move(fn);
    return self();
}

template <class Self>
Self& TweenControl<Self>::OnComplete(std::function<void()> fn) {
    if (TweenNode* n = node())
        n->onComplete = std::move(fn);
    return self();
}

template <class Self>
bool TweenControl<Self>::IsActive() const {
    return node() != nullptr;
}

template <class Self>
bool TweenControl<Self>::IsPlaying() const {
    const TweenNode* n = node();
    // A tween inside a sequence counts from its own start, a free one already while it waits.
    return n && !n->complete && (n->parent == kNoTween || n->started);
}

template <class Self>
void TweenControl<Self>::Kill() {
    const TweenNode* n = node();
    // A child's record is still named by its sequence's items, so killing it alone is refused.
    if (n && n->parent == kNoTween) manager_->KillSlot(slot_);
}

template <class Self>
void TweenControl<Self>::Complete() {
    if (node()) manager_->CompleteSlot(slot_);
}

template <class Self>
void TweenControl<Self>::Restart() {
    if (node()) manager_->RestartSlot(slot_);
}

// The member bodies are in this .cpp, so both handle types must be instantiated here to link.
template class TweenControl<Tween>;
template class TweenControl<Sequence>;

}  // namespace medal
