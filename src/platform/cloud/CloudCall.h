#pragma once
#include <atomic>
#include <memory>

#include "platform/Routine.h"
#include "platform/cloud/CloudHandlers.h"

namespace medal {

// The shared state of one asynchronous cloud call. Its handler (on the client's thread) stores
// the outcome and sets `done` last; the routine that made the call polls `done` once a frame on
// the main thread and reads the outcome only then. Handler and routine each hold the state, so
// a handler that arrives after the player has left the scene writes into state that only it
// still holds, never into a window that is gone.
struct CloudCall {
    TaskResult result;
    DataSnapshot snapshot;
    std::atomic<bool> done{false};

    static std::shared_ptr<CloudCall> Make() { return std::make_shared<CloudCall>(); }
    static WriteHandler OnWrite(const std::shared_ptr<CloudCall>& call) {
        return [call](const TaskResult& result) {
            call->result = result;
            call->done.store(true, std::memory_order_release);
        };
    }
    static ReadHandler OnRead(const std::shared_ptr<CloudCall>& call) {
        return [call](const TaskResult& result, const DataSnapshot& snapshot) {
            call->result = result;
            call->snapshot = snapshot;
            call->done.store(true, std::memory_order_release);
        };
    }

    bool IsDone() const { return done.load(std::memory_order_acquire); }
};

// Waits, a frame at a time, until `call` is done or `timeoutSeconds` of wall-clock time have passed;
// true when it is done. A call that never answers then ends as a failure the player can retry.
Routine<bool> AwaitCloudCall(std::shared_ptr<CloudCall> call, float timeoutSeconds);

}  // namespace medal
