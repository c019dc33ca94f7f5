/*
 * Keeps each started chain of coroutines in its own heap slot and resumes it when its wait is
 * over. Launch runs a new chain to its first wait; after that the two ticks test the waits and
 * resume the due slots. A chain that ends or is told to stop is only marked, and Sweep destroys it
 * once depth_ shows that no launch or tick is in progress.
 */
#include "platform/RoutineScheduler.h"

#include <algorithm>

#include "platform/Time.h"

namespace medal {

namespace {
// Ten frames of 0.1 s must end a 1 s wait although the float sum falls a hair short.
constexpr float kTimeTolerance = 1e-5f;
}  // namespace

void WaitFrame::Fill(RoutineWait& w) const {
    w.kind = endOfFrame ? RoutineWait::Kind::EndOfFrame : RoutineWait::Kind::NextFrame;
    // Recorded in frame 7, the wait is not due in a Tick of frame 7 and first comes due in frame
    // 8.
    w.frame = Time::frameCount();
    w.predicate = nullptr;
}

RoutineScheduler::~RoutineScheduler() { StopAll(); }

RoutineHandle RoutineScheduler::Launch(std::unique_ptr<Slot> slot, const void* owner) {
    slot->id = nextId_++;
    slot->owner = owner;
    Slot& s = *slot;
    slots_.push_back(std::move(slot));
    const RoutineHandle handle{s.id};
    ++depth_;
    Resume(s);
    --depth_;
    if (depth_ == 0) Sweep();
    return handle;
}

// Resumes the innermost suspended frame, not the root; the next wait then writes a new leaf and
// kind into the entry. The kind is cleared first so that the old wait cannot come due again.
void RoutineScheduler::Resume(Slot& slot) {
    slot.running = true;
    slot.entry.wait.kind = RoutineWait::Kind::None;
    slot.entry.leaf.resume();
    slot.running = false;
    if (slot.entry.root.done()) slot.stopped = true;
}

bool RoutineScheduler::Due(Slot& slot, float scaledDelta, float unscaledDelta, bool endOfFrame) {
    RoutineWait& w = slot.entry.wait;
    using K = RoutineWait::Kind;
    // Leaves before the timers, so a frame's time is subtracted once, in Tick.
    if (endOfFrame) return w.kind == K::EndOfFrame;
    switch (w.kind) {
        case K::GameTime:
            w.remaining -= scaledDelta;
            return w.remaining <= kTimeTolerance;
        case K::RealTime:
            w.remaining -= unscaledDelta;
            return w.remaining <= kTimeTolerance;
        case K::Until: return w.predicate();
        case K::While: return !w.predicate();
        case K::NextFrame: return Time::frameCount() > w.frame;
        default: return false;
    }
}

void RoutineScheduler::Tick(float scaledDelta, float unscaledDelta) {
    ++depth_;
    // Routines started during this pass already ran to their first wait; they wait for the next.
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // Slots live on the heap and are not erased while depth_ is above zero, so this reference
        // holds even when a resumed routine starts others and slots_ grows.
        Slot& s = *slots_[i];
        if (!s.stopped && Due(s, scaledDelta, unscaledDelta, false)) Resume(s);
    }
    --depth_;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::TickEndOfFrame() {
    ++depth_;
    const std::size_t count = slots_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Slot& s = *slots_[i];
        if (!s.stopped && Due(s, 0.0f, 0.0f, true)) Resume(s);
    }
    --depth_;
    if (depth_ == 0) Sweep();
}

bool RoutineScheduler::IsRunning(RoutineHandle h) const {
    return std::any_of(slots_.begin(), slots_.end(),
                       [&](const auto& s) { return s->id == h.id && !s->stopped; });
}

// A routine that stops itself still runs on to its next wait, since a frame must not be destroyed
// while it executes.
void RoutineScheduler::Stop(RoutineHandle h) {
    for (auto& s : slots_)
        if (s->id == h.id) s->stopped = true;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopOwner(const void* owner) {
    for (auto& s : slots_)
        if (s->owner == owner) s->stopped = true;
    if (depth_ == 0) Sweep();
}

void RoutineScheduler::StopAll() {
    for (auto& s : slots_) s->stopped = true;
    if (depth_ == 0) Sweep();
}

std::size_t RoutineScheduler::runningCount() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& s) { return !s->stopped; }));
}

void RoutineScheduler::Sweep() {
    // Destroying the outermost frame destroys the awaited inner ones with it. A destroyed frame may
    // stop other routines from its destructors, so take the stopped slots out before destroying.
    std::vector<std::unique_ptr<Slot>> dead;
    auto split = std::stable_partition(slots_.begin(), slots_.end(),
                                       [](const auto& s) { return !s->stopped || s->running; });
    for (auto it = split; it != slots_.end(); ++it) dead.push_back(std::move(*it));
    slots_.erase(split, slots_.end());
    for (auto& s : dead) s->entry.root.destroy();
}

}  // namespace medal
