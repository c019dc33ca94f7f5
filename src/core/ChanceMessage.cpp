/*
 * Puts the words for a chance on three stacked text layers, starts their effects together and
 * hides them all with one shared routine.
 */
#include "core/ChanceMessage.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"

namespace medal {

namespace {
// Indexed by the MessageType value, so the order must match the enum; a forgotten last entry would
// still compile, as an empty string_view.
constexpr std::array<std::string_view, static_cast<std::size_t>(ChanceMessage::MessageType::Count)> kTexts = {
    "CLUN\nCHANCE",
    "JACKPOT\nCHANCE",
    "SUPER\nJACKPOT\nCHANCE",
    "PREMIUM\nJACKPOT\nCHANCE",
    "PREMIUM\nCHANCE",
    "BINGO\nCHANCE",
    "ORVEL\nCHANCE",
    "TREASURE\nCHANCE",
    "RED\nBONUS\nCHANCE",
    "BLUE\nBONUS\nCHANCE",
    "RUSH\nCHANCE",
};
}  // namespace

// Count is not a message: passing it would read one past the end of the table.
std::string_view ChanceMessage::MessageText(MessageType type) { return kTexts[static_cast<std::size_t>(type)]; }

void ChanceMessage::ShowMessage(MessageType type) {
    for (TextEffect* layer : Layers()) {
        layer->gameObject().GetComponent<Text>()->SetText(MessageText(type));
        layer->gameObject().SetActive(true);
        layer->Play();
    }
    // A banner shown while another is still up starts its hold afresh.
    StopRoutine(hide_);
    hide_ = StartRoutine(HideAnimation());
}

Routine<> ChanceMessage::HideAnimation() {
    // The hold counts from the slowest layer: effects of 1.0, 0.8 and 1.2 s hide all three after
    // 1.2 + 1.5 = 2.7 s.
    float longest = 0.0f;
    for (TextEffect* layer : Layers()) longest = std::max(longest, layer->duration());
    co_await Wait(longest + HOLD_SECONDS);
    for (TextEffect* layer : Layers()) layer->gameObject().SetActive(false);
}

}  // namespace medal
