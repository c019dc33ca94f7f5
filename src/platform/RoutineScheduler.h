#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Routine.h"

namespace medal {

// Names one started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

// Owns every started routine and resumes each when its wait is over.
class RoutineScheduler {
public:
    RoutineScheduler() = default;
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // Runs the routine at once up to its first wait. An already finished routine gives no handle.
    template <class T>
    RoutineHandle Start(Routine<T> routine, const void* owner) {
        auto h = routine.Release();
        if (!h) return {};
        auto entry = std::make_unique<Slot>();
        h.promise().entry = &entry->entry;
        entry->entry.root = h;
        entry->entry.leaf = h;
        return Launch(std::move(entry), owner);
    }

    bool IsRunning(RoutineHandle h) const;
    void Stop(RoutineHandle h);
    void StopOwner(const void* owner);
    void StopAll();
    std::size_t runningCount() const;

    // Frame loop: after Update with the frame's scaled and real time, and after rendering.
    void Tick(float scaledDelta, float unscaledDelta);
    void TickEndOfFrame();

private:
    struct Slot {
        RoutineEntry entry;
        std::uint64_t id = 0;
        const void* owner = nullptr;
        bool running = false;  // being resumed right now: stopping it is deferred
        bool stopped = false;
    };

    RoutineHandle Launch(std::unique_ptr<Slot> slot, const void* owner);
    bool Due(Slot& slot, float scaledDelta, float unscaledDelta, bool endOfFrame);
    void Resume(Slot& slot);
    void Sweep();

    std::vector<std::unique_ptr<Slot>> slots_;
    std::uint64_t nextId_ = 1;
    int depth_ = 0;  // nesting of Tick/Launch, so slots are only erased at the outermost level
};

}  // namespace medal
