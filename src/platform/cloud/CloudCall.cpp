#include "platform/cloud/CloudCall.h"

#include "platform/Time.h"

namespace medal {

Routine<bool> AwaitCloudCall(std::shared_ptr<CloudCall> call, float timeoutSeconds) {
    const double deadline = Time::realtimeSinceStartup() + timeoutSeconds;
    co_await WaitUntil([&] { return call->IsDone() || Time::realtimeSinceStartup() >= deadline; });
    co_return call->IsDone();
}

}  // namespace medal
