#pragma once
#include <string>

namespace medal {

enum class TaskStatus { Completed, Faulted, Cancelled };

// How an asynchronous cloud operation ended, handed to its completion handler.
struct TaskResult {
    TaskStatus status = TaskStatus::Faulted;
    std::string error;  // why it faulted, for logs and tests; empty when completed

    bool completed() const { return status == TaskStatus::Completed; }
};

}  // namespace medal
