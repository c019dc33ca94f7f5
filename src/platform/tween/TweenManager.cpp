/*
 * Keeps tween records in reusable slots and plays them frame by frame. Update walks the active
 * list and passes each free tween through Tick, which uses up the delay, to AdvanceTo, which
 * captures, writes the value and runs callbacks; a sequence drives its children through the same
 * AdvanceTo. Pose is the second path: it writes values for a given time without callbacks or
 * changes to playback state. Since callbacks can kill or make tweens at nearly each step, running_
 * counts the runs in progress, and killed records are freed when the outermost one ends.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Transform.h"

namespace medal {

namespace {
// Infinity lets AdvanceTo treat endless tweens like others: clamping to it changes nothing, and
// elapsed < full stays true.
constexpr double kEndless = std::numeric_limits<double>::infinity();

double FullDuration(const TweenNode& n) {
    // Comes before the loop test so that an endless tween of zero length finishes at once.
    if (n.duration <= 0.0) return 0.0;
    return n.loops < 0 ? kEndless : n.duration * n.loops;
}

struct LoopPosition {
    long long loop;
    double local;  // seconds into that loop, 0..duration
};

// Splits elapsed time into a zero-based loop and the time inside it. With duration 2 and 3 loops,
// 5 s is loop 2 at 1 s. An inner boundary belongs to the next loop (2 s is loop 1 at 0), but the
// very end stays in the last one: 6 s is loop 2 at 2 s, not the start of a fourth.
LoopPosition PositionAt(const TweenNode& n, double elapsed) {
    if (n.duration <= 0.0) return {0, 0.0};
    if (elapsed >= FullDuration(n)) return {n.loops - 1, n.duration};
    const double loop = std::floor(elapsed / n.duration);
    return {static_cast<long long>(loop), elapsed - loop * n.duration};
}

bool Backwards(const TweenNode& n, long long loop) {
    return n.loopType == LoopType::Yoyo && (loop & 1) != 0;
}

float EasedProgress(const TweenNode& n, double elapsed) {
    const LoopPosition at = PositionAt(n, elapsed);
    float p = n.duration <= 0.0 ? 1.0f : static_cast<float>(at.local / n.duration);
    // The mirror comes before the easing, so a Yoyo retraces the same curve on the way back. With
    // duration 2, 2.5 s is loop 1 at 0.5 s: p is 0.25 and becomes 0.75. A zero-length tween sits
    // in loop 0 with p = 1, its end value.
    if (Backwards(n, at.loop)) p = 1.0f - p;
    return n.curve ? n.curve(p) : EaseValue(n.ease, p);
}

float NonNegative(float seconds) { return seconds > 0.0f ? seconds : 0.0f; }  // NaN -> 0
}  // namespace

TweenManager::TweenManager() : TweenManager(Settings{}) {}

TweenManager::TweenManager(Settings settings) : settings_(settings) {
    for (std::size_t i = 0; i < settings_.initialPoolSize; ++i) nodes_.emplace_back();
    free_.reserve(settings_.initialPoolSize);
    // Filled from high to low because Allocate takes from the back: a pool of 3 hands out slot 0
    // first.
    for (std::size_t i = settings_.initialPoolSize; i > 0; --i)
        free_.push_back(static_cast<std::uint32_t>(i - 1));
    active_.reserve(settings_.initialPoolSize);
    toRelease_.reserve(settings_.initialPoolSize);
}

TweenManager& TweenManager::I() {
    static TweenManager instance;
    return instance;
}

TweenNode* TweenManager::Live(std::uint32_t slot, std::uint32_t generation) {
    if (slot >= nodes_.size()) return nullptr;
    TweenNode& n = nodes_[slot];
    // A slot is reused by later tweens, so the generation must match too; otherwise an old handle
    // would steer a stranger's tween.
    return n.alive && n.generation == generation ? &n : nullptr;
}

const TweenNode* TweenManager::Live(std::uint32_t slot, std::uint32_t generation) const {
    return const_cast<TweenManager*>(this)->Live(slot, generation);
}

std::uint32_t TweenManager::Allocate() {
    std::uint32_t slot;
    if (!free_.empty()) {
        slot = free_.back();
        free_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(nodes_.size());
        nodes_.emplace_back();
    }
    nodes_[slot].alive = true;
    ++liveCount_;
    return slot;
}

void TweenManager::Release(std::uint32_t slot) {
    TweenNode& n = nodes_[slot];
    // The item list is emptied and handed back to the fresh record, so a reused slot can keep its
    // storage.
    std::vector<SequenceItem> items = std::move(n.items);
    items.clear();
    // The generation has to outlive the reset: if it fell back to its initial value, handles to
    // earlier users of the slot could match again.
    const std::uint32_t generation = n.generation;
    n = TweenNode{};
    n.generation = generation;
    n.items = std::move(items);
    free_.push_back(slot);
}

Tween TweenManager::MakeTween(const void* target, TweenValue value, float duration) {
    const std::uint32_t slot = Allocate();
    TweenNode& n = nodes_[slot];
    n.target = target;
    n.value = std::move(value);
    n.duration = NonNegative(duration);
    n.ease = settings_.defaultEase;
    // The entry stores the generation as well, so one left behind by a killed tween does not match
    // the slot's next user.
    active_.push_back({slot, n.generation});
    return Tween(this, slot, n.generation);
}

// ---- Making tweens --------------------------------------------------------------------------

Tween TweenManager::To(const void* target, std::function<float()> get,
                       std::function<void(float)> set, float end, float duration) {
    // The start value is not read here: AdvanceTo captures it on the first step after the delay,
    // so 0 is a placeholder.
    return MakeTween(target,
                     TweenValue(TweenValue::FloatProperty{std::move(get), std::move(set), 0.0f, end}),
                     duration);
}

Tween TweenManager::To(const void* target, std::function<int()> get, std::function<void(int)> set,
                       int end, float duration) {
    return MakeTween(target,
                     TweenValue(TweenValue::IntProperty{std::move(get), std::move(set), 0, end}),
                     duration);
}

Tween TweenManager::Value(const void* target, float from, float to, float duration,
                          std::function<void(float)> onValue) {
    return MakeTween(target, TweenValue(TweenValue::FloatProperty{{}, std::move(onValue), from, to}),
                     duration);
}

Tween TweenManager::ToColor(const void* target, std::function<Color()> get,
                            std::function<void(const Color&)> set, const Color& end,
                            float duration) {
    return MakeTween(
        target, TweenValue(TweenValue::ColorProperty{std::move(get), std::move(set), {}, end, false}),
        duration);
}

Tween TweenManager::ToAlpha(const void* target, std::function<Color()> get,
                            std::function<void(const Color&)> set, float endAlpha,
                            float duration) {
    return MakeTween(target,
                     TweenValue(TweenValue::ColorProperty{std::move(get), std::move(set), {},
                                                          Color{0.0f, 0.0f, 0.0f, endAlpha}, true}),
                     duration);
}

Tween TweenManager::Move(Transform& tf, const Vec3& worldEnd, float duration) {
    return MakeTween(&tf,
                     TweenValue(TweenValue::TransformVector{&tf, TweenValue::Channel::Position,
                                                            0b111, {}, worldEnd}),
                     duration);
}

Tween TweenManager::LocalMove(Transform& tf, const Vec3& localEnd, float duration) {
    return MakeTween(&tf,
                     TweenValue(TweenValue::TransformVector{&tf, TweenValue::Channel::LocalPosition,
                                                            0b111, {}, localEnd}),
                     duration);
}

Tween TweenManager::LocalMoveAxis(Transform& tf, Axis axis, float localEnd, float duration) {
    // The axis serves both as index into the vector and as bit number of the channel mask: index 1
    // gives 0b010, where LocalMove passes 0b111.
    const int i = static_cast<int>(axis);
    Vec3 end{0.0f};
    end[i] = localEnd;
    return MakeTween(&tf,
                     TweenValue(TweenValue::TransformVector{&tf, TweenValue::Channel::LocalPosition,
                                                            static_cast<std::uint8_t>(1u << i),
                                                            {}, end}),
                     duration);
}

Tween TweenManager::Scale(Transform& tf, const Vec3& end, float duration) {
    return MakeTween(
        &tf,
        TweenValue(TweenValue::TransformVector{&tf, TweenValue::Channel::LocalScale, 0b111, {}, end}),
        duration);
}

Tween TweenManager::Scale(Transform& tf, float uniformEnd, float duration) {
    return Scale(tf, Vec3{uniformEnd}, duration);
}

Tween TweenManager::Rotate(Transform& tf, const Vec3& worldEulerEnd, float duration,
                           RotateMode mode) {
    return MakeTween(&tf,
                     TweenValue(TweenValue::TransformRotation{&tf, false, mode, worldEulerEnd,
                                                              {}, {}, {}}),
                     duration);
}

Tween TweenManager::LocalRotate(Transform& tf, const Vec3& localEulerEnd, float duration,
                                RotateMode mode) {
    return MakeTween(&tf,
                     TweenValue(TweenValue::TransformRotation{&tf, true, mode, localEulerEnd,
                                                              {}, {}, {}}),
                     duration);
}

Tween TweenManager::PunchScale(Transform& tf, const Vec3& amount, float duration, int vibrato,
                               float elasticity) {
    Tween t = MakeTween(&tf,
                        TweenValue(TweenValue::Punch{&tf, TweenValue::Channel::LocalScale, amount,
                                                     vibrato, elasticity, {}}),
                        duration);
    // MakeTween has applied the default ease from the settings; a punch replaces it with plain
    // progress.
    return t.SetEase(Ease::Linear);
}

Tween TweenManager::PunchPosition(Transform& tf, const Vec3& amount, float duration, int vibrato,
                                  float elasticity) {
    Tween t = MakeTween(&tf,
                        TweenValue(TweenValue::Punch{&tf, TweenValue::Channel::LocalPosition,
                                                     amount, vibrato, elasticity, {}}),
                        duration);
    return t.SetEase(Ease::Linear);
}

Sequence TweenManager::NewSequence() {
    const std::uint32_t slot = Allocate();
    TweenNode& n = nodes_[slot];
    n.isSequence = true;
    active_.push_back({slot, n.generation});
    return Sequence(this, slot, n.generation);
}

void TweenManager::AddItem(std::uint32_t sequence, std::uint32_t child,
                           std::uint32_t childGeneration, double at) {
    TweenNode& s = nodes_[sequence];
    TweenNode* c = Live(child, childGeneration);
    // A sequence is sealed once it has run or sits in another sequence; a tween that already
    // runs (on its own or in a sequence) stays where it is.
    if (s.captured || s.parent != kNoTween || !c || c == &s || c->parent != kNoTween ||
        c->started)
        return;
    c->parent = sequence;
    // Must come before FullDuration below: an endless child would make the sequence's own duration
    // infinite.
    if (c->loops < 0) c->loops = 1;
    SequenceItem item;
    item.child = child;
    // The child's delay becomes part of its start, because PlayItemsForward calls AdvanceTo
    // directly and bypasses the delay handling in Tick. A child placed at 2 with delay 0.5 and
    // duration 1 starts at 2.5 and stretches the sequence to at least 3.5.
    item.start = std::max(0.0, at) + c->delay;
    s.duration = std::max(s.duration, item.start + FullDuration(*c));
    // Stored without the delay, so in that example a joined tween is placed at 2 and adds its own
    // delay. A negative or NaN position becomes 0.
    s.lastItemStart = std::max(0.0, at);
    // upper_bound puts the item behind those with an equal start, which keeps them in the order
    // they were added. PlayItemsForward relies on the list being sorted by start.
    const auto pos = std::upper_bound(
        s.items.begin(), s.items.end(), item.start,
        [](double start, const SequenceItem& other) { return start < other.start; });
    s.items.insert(pos, std::move(item));
}

void TweenManager::AddCallback(std::uint32_t sequence, std::function<void()> fn) {
    TweenNode& s = nodes_[sequence];
    if (s.captured || s.parent != kNoTween) return;
    SequenceItem item;
    item.callback = std::move(fn);
    item.start = s.duration;
    s.lastItemStart = s.duration;
    // Appending keeps the list sorted, since no item starts later than the sequence's duration.
    s.items.push_back(std::move(item));
}

// ---- Playback -------------------------------------------------------------------------------

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    ++running_;
    // Tweens made by callbacks during this pass start with the next frame.
    const std::size_t count = active_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Copied, not referenced: a callback that makes a tween pushes to active_ and may move its
        // storage. Indices stay valid because entries are erased in FinishRun, and not before the
        // outermost run ends.
        const Entry e = active_[i];
        const TweenNode* n = Live(e.slot, e.generation);
        // Children are advanced by their sequence, so ticking them here as well would play them
        // twice. Completed tweens that were kept stay in the list and are passed over until a
        // restart.
        if (!n || n->parent != kNoTween || n->complete) continue;
        Tick(e.slot, NonNegative(n->realTime ? unscaledDelta : scaledDelta));
    }
    FinishRun();
}

void TweenManager::FinishRun() {
    // Runs nest when a callback completes or restarts a tween. An inner run must not free records
    // or erase entries that the outer one is still walking.
    if (--running_ > 0) return;
    for (std::uint32_t slot : toRelease_) Release(slot);
    toRelease_.clear();
    // Drops the entries of killed tweens and of those since placed in a sequence; the latter are
    // reached through its items from then on.
    std::erase_if(active_, [this](const Entry& e) {
        const TweenNode* n = Live(e.slot, e.generation);
        return !n || n->parent != kNoTween;
    });
}

void TweenManager::Tick(std::uint32_t slot, double delta) {
    TweenNode& n = nodes_[slot];
    if (n.delayLeft > 0.0) {
        if (delta < n.delayLeft) {
            n.delayLeft -= delta;
            return;
        }
        // The part of the frame left after the delay goes into playing: with 0.25 s of delay left
        // and a 0.5 s frame, the tween starts and advances by 0.25 s.
        delta -= n.delayLeft;
        n.delayLeft = 0.0;
    }
    AdvanceTo(slot, n.elapsed + delta);
}

// Callbacks run only while running_ > 0, when killed records are not yet freed, so the alive
// flag of the slot tells whether the tween survived the callback.
bool TweenManager::Call(const std::function<void()>& fn, std::uint32_t slot) {
    // Checked before the call too, so a tween killed by its getter, its setter or an earlier
    // callback gets no further one. False tells the caller to stop working on this tween.
    if (!nodes_[slot].alive) return false;
    if (fn) fn();
    return nodes_[slot].alive;
}

bool TweenManager::AdvanceTo(std::uint32_t slot, double elapsed) {
    // This reference is used again after callbacks that may add records, so nodes_ has to keep its
    // elements in place as it grows.
    TweenNode& n = nodes_[slot];
    if (!n.started) {
        // Rewind clears started but not captured, so later loops and restarts run OnStart again
        // yet play from the values read the first time.
        if (!n.captured) {
            n.value.Capture();  // a getter is game code too: it may kill this tween
            n.captured = true;
        }
        n.started = true;
        if (!Call(n.onStart, slot)) return false;
    }
    const double full = FullDuration(n);
    elapsed = std::min(elapsed, full);
    if (n.isSequence) {
        if (!PlaySequence(slot, elapsed)) return false;
    } else {
        n.value.Apply(EasedProgress(n, elapsed));
    }
    // The setter called by Apply is game code as well and may have killed the tween.
    if (!n.alive) return false;
    // Written after playing, because PlaySequence reads the old elapsed to know where the last
    // step stopped.
    n.elapsed = elapsed;
    if (!Call(n.onUpdate, slot)) return false;
    if (elapsed < full) return true;
    // Set before OnComplete runs, so a Complete call from inside that callback returns at once
    // instead of recursing.
    n.complete = true;
    if (!Call(n.onComplete, slot)) return false;
    // Children are kept after completing: their sequence still poses and rewinds them for later
    // loops, and kills them with itself.
    if (n.autoKill && n.parent == kNoTween) KillSlot(slot);
    return true;
}

bool TweenManager::PlaySequence(std::uint32_t slot, double elapsed) {
    TweenNode& s = nodes_[slot];
    if (s.duration <= 0.0) return PlayItemsForward(slot, 0.0);
    // A long frame may cross several loops, and each is played out in turn. With duration 2, going
    // from 1.5 to 4.5 plays loops 0 and 1 to their ends and loop 2 to 0.5, so no callback of a
    // forward loop is skipped.
    const LoopPosition from = PositionAt(s, s.elapsed);
    const LoopPosition to = PositionAt(s, elapsed);
    for (long long loop = from.loop; loop <= to.loop; ++loop) {
        const double local = loop == to.loop ? to.local : s.duration;
        if (Backwards(s, loop)) {
            // A backward loop just poses the items at the mirrored time; their callbacks stay
            // silent until the next forward loop.
            PoseItems(s, s.duration - local);
        } else if (!PlayItemsForward(slot, local)) {
            return false;
        }
        if (loop == to.loop) break;
        // A restarting loop begins from the start values of every item, not only the first.
        if (s.loopType == LoopType::Restart) PoseItems(s, 0.0);
        // Clears the finished marks and rewinds the children, without which the next forward loop
        // would skip each item already played.
        ResetItems(s);
    }
    return true;
}

bool TweenManager::PlayItemsForward(std::uint32_t slot, double local) {
    const std::uint32_t generation = nodes_[slot].generation;
    // Items are fixed once the sequence runs, so indices stay valid across callbacks.
    for (std::size_t i = 0; i < nodes_[slot].items.size(); ++i) {
        SequenceItem& item = nodes_[slot].items[i];
        if (item.finished) continue;
        // The items are sorted by start, so those behind this one are not due either.
        if (local < item.start) break;
        if (item.child == kNoTween) {
            // Marked before the call, so the callback is not run a second time in this loop even
            // if it causes the sequence to advance again.
            item.finished = true;
            if (!Call(item.callback, slot)) return false;
            continue;
        }
        const std::uint32_t child = item.child;
        // The time is clamped to the child's full length, so a frame that overshoots still lands
        // exactly on its end value and completes it.
        AdvanceTo(child, std::min(local - item.start, FullDuration(nodes_[child])));
        // A callback or setter of the child may have killed the whole sequence.
        if (!Alive(slot, generation)) return false;
        // A completed child is not advanced again in this loop, so its OnUpdate stops and it no
        // longer overwrites later items.
        if (nodes_[child].complete) nodes_[slot].items[i].finished = true;
    }
    return true;
}

void TweenManager::PoseItems(const TweenNode& s, double local) {
    // Items not reached show their start values (the earliest wins where two write one value);
    // then the reached ones in order, so that the latest written wins, as in forward play.
    for (std::size_t i = s.items.size(); i > 0; --i) {
        const SequenceItem& item = s.items[i - 1];
        // Items that have not been captured have no start value to show yet and are left alone.
        // For two moves of one value starting at 0 and 2, posing at 1 writes the second's start
        // value here, and the first's value at 1 s then replaces it below.
        if (item.child != kNoTween && item.start > local && nodes_[item.child].captured)
            Pose(nodes_[item.child], 0.0);
    }
    for (const SequenceItem& item : s.items) {
        if (item.child == kNoTween || item.start > local || !nodes_[item.child].captured) continue;
        const TweenNode& c = nodes_[item.child];
        Pose(c, std::min(local - item.start, FullDuration(c)));
    }
}

void TweenManager::Pose(const TweenNode& n, double elapsed) {
    if (!n.alive) return;  // killed by a setter posed before it
    if (!n.isSequence) {
        n.value.Apply(EasedProgress(n, elapsed));
        return;
    }
    const LoopPosition at = PositionAt(n, elapsed);
    // A nested sequence may itself be in a backward loop, so its local time is mirrored before it
    // is handed down to its items.
    PoseItems(n, Backwards(n, at.loop) ? n.duration - at.local : at.local);
}

void TweenManager::Rewind(TweenNode& n) {
    // Leaves the delay alone: inside a sequence it is already part of the item's start, and
    // RestartSlot restores it for a free tween.
    n.elapsed = 0.0;
    n.started = false;
    n.complete = false;
    if (n.isSequence) ResetItems(n);
}

void TweenManager::ResetItems(TweenNode& s) {
    for (SequenceItem& item : s.items) {
        item.finished = false;
        // Together with Rewind this recurses through nested sequences, down to the innermost
        // items.
        if (item.child != kNoTween) Rewind(nodes_[item.child]);
    }
}

// ---- Control --------------------------------------------------------------------------------

bool TweenManager::Matches(const TweenNode& n, const void* target) const {
    if (n.target == target || n.value.subject() == target) return true;
    // A sequence matches through its items at each depth, so killing by the target of one child
    // takes the whole sequence with it.
    for (const SequenceItem& item : n.items)
        if (item.child != kNoTween && Matches(nodes_[item.child], target)) return true;
    return false;
}

int TweenManager::Kill(const void* target) {
    // Null is refused because tweens can be made with a null target, and they would otherwise
    // match together.
    if (!target) return 0;
    int killed = 0;
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const Entry e = active_[i];
        const TweenNode* n = Live(e.slot, e.generation);
        if (n && n->parent == kNoTween && Matches(*n, target)) {
            KillSlot(e.slot);
            // Counts top-level tweens: a sequence adds 1, however many children die with it.
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll() {
    for (std::size_t i = 0; i < active_.size(); ++i) {
        const Entry e = active_[i];
        const TweenNode* n = Live(e.slot, e.generation);
        if (n && n->parent == kNoTween) KillSlot(e.slot);
    }
}

bool TweenManager::IsPlaying(const void* target) const {
    if (!target) return false;
    for (const Entry& e : active_) {
        const TweenNode* n = Live(e.slot, e.generation);
        // A tween still waiting out its delay is not complete and so counts as playing.
        if (n && n->parent == kNoTween && !n->complete && Matches(*n, target)) return true;
    }
    return false;
}

void TweenManager::KillSlot(std::uint32_t slot) {
    TweenNode& n = nodes_[slot];
    if (!n.alive) return;
    // The flag and generation change at once even if the record is freed later, so handles and
    // active_ entries go dead immediately. The early return above makes a second kill harmless and
    // keeps the slot from being released twice.
    n.alive = false;
    ++n.generation;
    --liveCount_;
    // Children go first, because releasing this record empties the item list being walked.
    for (const SequenceItem& item : n.items)
        if (item.child != kNoTween) KillSlot(item.child);
    // A callback of this very tween may be running: its record is freed when the run ends.
    if (running_ > 0) toRelease_.push_back(slot);
    else Release(slot);
}

void TweenManager::CompleteSlot(std::uint32_t slot) {
    TweenNode& n = nodes_[slot];
    if (n.parent != kNoTween || n.complete) return;
    if (n.loops < 0 && n.duration > 0.0) {
        const double current = std::floor(n.elapsed / n.duration);
        // Turns an endless tween into one that ends with its current loop: at 5 s with duration 2
        // the loop index is 2, so loops becomes 3 and the end lies at 6 s. The cap keeps the cast
        // to int in range.
        n.loops = static_cast<int>(std::min<double>(current + 1.0, std::numeric_limits<int>::max()));
    }
    n.delayLeft = 0.0;
    // Keeps the record in place while AdvanceTo works on it, even if a callback kills the tween.
    ++running_;
    AdvanceTo(slot, FullDuration(n));
    FinishRun();
}

void TweenManager::RestartSlot(std::uint32_t slot) {
    TweenNode& n = nodes_[slot];
    if (n.parent != kNoTween) return;
    ++running_;
    // Puts the start values back on show at once, without waiting for the next Update. A tween
    // that has not been captured has written nothing, so there is nothing to put back.
    if (n.captured) Pose(n, 0.0);
    // A setter called by Pose may have killed the tween. Otherwise rewinding is enough: a kept
    // tween still has its entry in active_, so Update picks it up again.
    if (n.alive) {
        Rewind(n);
        n.delayLeft = n.delay;
    }
    FinishRun();
}

}  // namespace medal
