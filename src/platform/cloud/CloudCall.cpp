#include "platform/cloud/CloudCall.h"

#include <chrono>

namespace medal {

Routine<bool> AwaitCloudCall(std::shared_ptr<CloudCall> call, float timeoutSeconds) {
    // The wall clock: the network answers in it whatever the game's time does (a headless run
    // races through game time, a paused game stops it).
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<float>(timeoutSeconds));
    co_await WaitUntil([&] { return call->IsDone() || Clock::now() >= deadline; });
    co_return call->IsDone();
}

}  // namespace medal
