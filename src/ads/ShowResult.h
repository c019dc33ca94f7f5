#pragma once

namespace medal {

// How a rewarded video ended. Only `Finished` earns the reward.
enum class ShowResult : int {
    Failed = 0,
    Skipped = 1,
    Finished = 2,
};

}  // namespace medal
