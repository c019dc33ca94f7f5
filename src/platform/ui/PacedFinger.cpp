#include "platform/ui/PacedFinger.h"

#include <utility>

namespace medal {

bool PacedFinger::Busy() {
    if (!pressing_.empty()) {
        // Lifted, or the control went away under the finger: either way the tap is over.
        if (finger_.On(pressing_) || finger_.idle()) {
            pressing_.clear();
            idleFrames_ = settleFrames_;
        }
        return true;
    }
    if (idleFrames_ > 0) {
        --idleFrames_;
        return true;
    }
    return false;
}

void PacedFinger::Tap(std::string path) {
    pressing_ = std::move(path);
    finger_.On(pressing_);
}

}  // namespace medal
