#pragma once
#include <functional>

#include "platform/cloud/DataSnapshot.h"
#include "platform/cloud/TaskResult.h"

namespace medal {

// Completion handlers of the cloud client. They run on the client's worker thread: store the
// result, set your done flag last, and let a main-thread routine pick it up.
using WriteHandler = std::function<void(const TaskResult&)>;
using ReadHandler = std::function<void(const TaskResult&, const DataSnapshot&)>;

}  // namespace medal
