#pragma once
#include <cstdint>

namespace medal {

// One effect started on the device. Mixer channels are reused; the serial tells whether the
// channel still plays this effect, so stopping a finished one never stops its successor.
struct AudioVoice {
    int channel = -1;
    std::uint64_t serial = 0;

    explicit operator bool() const { return channel >= 0; }
};

}  // namespace medal
