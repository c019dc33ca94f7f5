/*
 * Lets a scripted player capture each name at most once.
 */
#include "core/Autoplayer.h"

namespace medal {

void Autoplayer::CaptureOnce(const std::string& name) {
    // Testing capture first keeps names unrecorded while no writer is set.
    if (!capture || !captured_.insert(name).second) return;
    capture(name);
}

}  // namespace medal
