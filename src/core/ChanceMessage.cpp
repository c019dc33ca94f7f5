#include "core/ChanceMessage.h"

#include <algorithm>
#include <string>

#include "core/FontManager.h"
#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextEffect.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {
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

constexpr Color kGold{1.0f, 0.85f, 0.3f, 1.0f};
constexpr float kFontSize = 112.0f;

TextEffect& Layer(GameObject& holder, std::string name, const UiRectSpec& rect, const Color& color, TextEffectKind kind,
                  bool banner) {
    Text& text = UiFactory::CreateText(holder, std::move(name), rect, "", kFontSize,
                                       FontManager::I()->GetFontAsset(FontManager::AssetType::Samarin));
    text.color = color;
    if (banner) text.look = FontManager::I()->GetSamarinMaterial(FontManager::SamarinType::ChanceMessage);
    TextEffect& effect = text.gameObject().AddComponent<TextEffect>();
    effect.kind = kind;
    text.gameObject().SetActive(false);
    return effect;
}
}  // namespace

ChanceMessage& ChanceMessage::Create(GameObject& canvas) {
    GameObject& holder = UiFactory::CreateRect(canvas, "ChanceMessage", UiRectSpec::Fill()).gameObject();
    ChanceMessage& message = holder.AddComponent<ChanceMessage>();
    const UiRectSpec rect = UiRectSpec::At({0.0f, 120.0f}, {700.0f, 420.0f});
    // Two decorative layers behind the banner: a wide glow and an offset shadow.
    message.sabText2 = &Layer(holder, "SabText2", rect, {1.0f, 0.3f, 0.8f, 0.45f}, TextEffectKind::Rise, true);
    message.sabText2->transform().localScale = Vec3(1.08f, 1.08f, 1.0f);
    message.sabText1 = &Layer(holder, "SabText1", UiRectSpec::At({6.0f, 114.0f}, {700.0f, 420.0f}),
                              {0.1f, 0.0f, 0.2f, 0.85f}, TextEffectKind::Pop, false);
    message.mainText = &Layer(holder, "MainText", rect, kGold, TextEffectKind::Pop, true);
    return message;
}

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
    float longest = 0.0f;
    for (TextEffect* layer : Layers()) longest = std::max(longest, layer->duration());
    co_await Wait(longest + HOLD_SECONDS);
    for (TextEffect* layer : Layers()) layer->gameObject().SetActive(false);
}

}  // namespace medal
