/*
 * Cycles one title and value through the configured jackpots, reading each value from the save
 * data at the moment its turn comes. Start shows gold, then Update counts the time and ShowEntry
 * writes the entry that `no` points at.
 */
#include "pusher/jackpot/JPValues.h"

#include <string>

#include "core/SaveLoad.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"

namespace medal {

void JPValues::Start() {
    jpText->SetText("GOLD\nJACKPOT");
    valueText->gameObject().GetComponent<Text>()->SetText(std::to_string(SaveLoad::I()->pusherData.goldJP));
}

void JPValues::Update() {
    frame += Time::deltaTime();
    // With an empty sequence the gold text from Start stays, and the index below is never used.
    if (frame < SWITCH_SECONDS || samarinType.empty()) return;
    // Advances before showing, so the first switch goes to entry 1 and entry 0 comes up after the
    // wrap. With four entries `no` runs 1, 2, 3, 0.
    no = no + 1 < static_cast<int>(samarinType.size()) ? no + 1 : 0;
    frame = 0.0f;
    ShowEntry();
}

void JPValues::ShowEntry() {
    using S = FontManager::SamarinType;
    const PusherData& pusher = SaveLoad::I()->pusherData;
    const S type = samarinType[static_cast<std::size_t>(no)];
    Text& value = *valueText->gameObject().GetComponent<Text>();
    switch (type) {
        case S::GoldJP: jpText->SetText("GOLD\nJACKPOT"); value.SetText(std::to_string(pusher.goldJP)); break;
        case S::SilverJP: jpText->SetText("SILVER\nJACKPOT"); value.SetText(std::to_string(pusher.silverJP)); break;
        case S::SuperJP: jpText->SetText("SUPER\nJACKPOT"); value.SetText(std::to_string(pusher.superJP)); break;
        case S::PremiumJP:
            // Every premium jackpot chance starts from the option's value; the record may still
            // hold an earlier chance's total.
            jpText->SetText("PREMIUM\nJACKPOT");
            value.SetText(std::to_string(SaveLoad::I()->optionData.premiumJP_InitValue));
            break;
        default: break;
    }
    jpText->look = FontManager::I()->GetSamarinMaterial(type);
    valueText->Play();
}

}  // namespace medal
