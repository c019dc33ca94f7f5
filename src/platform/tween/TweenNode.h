#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenValue.h"

namespace medal {

inline constexpr std::uint32_t kNoTween = 0xffffffffu;

// One entry of a sequence: a nested tween, or a callback when child is kNoTween.
struct SequenceItem {
    std::uint32_t child = kNoTween;
    std::function<void()> callback;
    double start = 0.0;     // seconds into the sequence, the child's own delay included
    bool finished = false;  // done in the current pass of the sequence
};

// The pooled record behind a Tween or Sequence handle. A slot is reused once its tween is
// killed; the generation tells a stale handle from the slot's new tween.
struct TweenNode {
    std::uint32_t generation = 0;
    bool alive = false;
    bool isSequence = false;
    std::uint32_t parent = kNoTween;  // the sequence that plays it, or kNoTween at top level
    const void* target = nullptr;     // the id Kill(target) and IsPlaying(target) look for

    // Settings.
    double delay = 0.0;
    double duration = 0.0;  // of one loop; for a sequence, the end of its last item
    int loops = 1;          // -1 loops without end
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    bool autoKill = true;
    Ease ease = Ease::Linear;
    std::function<float(float)> curve;  // replaces `ease` when set
    std::function<void()> onStart, onUpdate, onComplete;

    // Progress.
    double delayLeft = 0.0;
    double elapsed = 0.0;   // since the delay ended, all loops together
    bool captured = false;  // start values read
    bool started = false;   // OnStart has run in this play
    bool complete = false;

    TweenValue value;
    std::vector<SequenceItem> items;  // sorted by start; kept allocated when the slot is reused
    double lastItemStart = 0.0;       // where Join places the next item
};

}  // namespace medal
