#pragma once
#include "core/Autoplayer.h"

namespace medal {

struct LotteryLabFigures;

// The lab plays itself; its autoplay only reports the drops' figures.
class LotteryLabAutoplayer : public Autoplayer {
public:
    void Frame() override {}
    void Report(nlohmann::json& report) override;

    // The figures under the names the lab's report and bench use.
    static void Write(const LotteryLabFigures& figures, nlohmann::json& report);
};

}  // namespace medal
