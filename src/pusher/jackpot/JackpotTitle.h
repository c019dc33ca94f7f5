#pragma once
#include "core/FontManager.h"
#include "core/records/JPType.h"

namespace medal {

// The title of a won jackpot and the Samarin look it is written in, shared by the chance's
// jackpot screen and the payout overlay.
struct JackpotTitle {
    const char* text;
    FontManager::SamarinType look;
};

// False for a kind this version does not know (a damaged record): the title stays as it was.
inline bool TitleOf(JPType type, JackpotTitle& title) {
    using S = FontManager::SamarinType;
    switch (type) {
        case JPType::Gold: title = {"GOLD\nJACKPOT", S::GoldJP}; return true;
        case JPType::Silver: title = {"SILVER\nJACKPOT", S::SilverJP}; return true;
        case JPType::Super: title = {"SUPER\nJACKPOT", S::SuperJP}; return true;
        case JPType::Premium: title = {"PREMIUM\nJACKPOT", S::PremiumJP}; return true;
        case JPType::Bingo: title = {"BINGO\nJACKPOT", S::Bingo}; return true;
        case JPType::Orvel: title = {"ORVEL\nJACKPOT", S::Orvel}; return true;
    }
    return false;
}

}  // namespace medal
