/*
 * Takes the entry of a ball into one pocket and writes that pocket's label for the current kind of
 * chance. An entry passes through BallIn, which filters it and hands an accepted ball to JPCMain;
 * the label goes the other way, with TextChange fading around the write that WriteLabel does. The
 * pocket's enabled flag links successive entries: after the first one it stays false until
 * ResetPocket.
 */
#include "pusher/jackpot/JPCTrigger.h"

#include <string>

#include "core/FontManager.h"
#include "platform/GameObject.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Text.h"
#include "pusher/jackpot/JPCMain.h"
#include "pusher/jackpot/JackpotLayout.h"

namespace medal {

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr const char* kWin = "\nWIN";

// The tween outlives this call, so its lambda holds a pointer to the text, which must exist until
// the fade is over.
void Fade(Text& text, float alpha, float seconds) {
    Text* t = &text;
    TweenManager::I().Value(t, t->color.a, alpha, seconds, [t](float a) { t->color.a = a; });
}
}  // namespace

void JPCTrigger::BallIn(GameObject& ball) {
    // Read before the flag is cleared, since the test below needs the state from before this
    // entry.
    const bool wasEnabled = enabled_;
    // Whatever drops in disables the pocket for the rest of the chance.
    enabled_ = false;
    // The chance's clock restarts for whatever drops in, even when the entry is ignored below.
    jpcMain->time = 0.0f;
    if (!wasEnabled || !ball.CompareTag("LotteryBall") || !jpcMain->acceptsBall()) return;
    jpcMain->PocketIn(*this);
}

Routine<> JPCTrigger::TextChange(LotteryType type) {
    Text* text = oddsText;
    Sequence fade = TweenManager::I().NewSequence().Append(
        TweenManager::I().Value(text, text->color.a, 0.0f, kFadeSeconds, [text](float a) { text->color.a = a; }));
    // The words are swapped only once the old label has faded out. The fade back in is not waited
    // for, so this routine ends half a second before the label is fully visible.
    co_await WaitWhile([fade] { return fade.IsPlaying(); });
    WriteLabel(type);
    Fade(*text, 1.0f, kFadeSeconds);
}

void JPCTrigger::WriteLabel(LotteryType type) {
    using S = FontManager::SamarinType;
    using B = FontManager::BlacksmithType;
    FontManager& fonts = *FontManager::I();
    const auto write = [&](const std::string& words, const TextLook* look, float size) {
        oddsText->SetText(words);
        oddsText->look = look;
        // Callers give sizes relative to labelSize: 0.6 times 60 makes 36 design units.
        oddsText->fontSize = size * kJPCLayout.labelSize;
    };
    const auto samarin = [&](const std::string& words, S look, float size) {
        oddsText->font = fonts.GetFontAsset(FontManager::AssetType::Samarin);
        write(words, fonts.GetSamarinMaterial(look), size);
    };
    switch (type) {
        case LotteryType::JPC:
            switch (odds) {
                case JPCOdds::GoldJP: samarin("GOLD\nJP", S::GoldJP, 0.6f); break;
                case JPCOdds::SilverJP: samarin("SILVER\nJP", S::SilverJP, 0.6f); break;
                case JPCOdds::Bingo: samarin("BINGO\nCHANCE", S::Bingo, 0.6f); break;
                case JPCOdds::Orvel: samarin("ORVEL\nCHANCE", S::Orvel, 0.6f); break;
                case JPCOdds::_100:
                // The enum value is the medal count itself, so _200 is written as "200" over
                // "WIN".
                case JPCOdds::_200: samarin(std::to_string(static_cast<int>(odds)) + kWin, S::GoldText, 0.5f); break;
            }
            break;
        case LotteryType::Bingo:
            oddsText->font = fonts.GetFontAsset(FontManager::AssetType::Blacksmith);
            write(std::to_string(pocketNo + 1), fonts.GetBlacksmithMaterial(B::GoldText), 0.9f);
            break;
        case LotteryType::Orvel1:
        case LotteryType::Orvel2:
        case LotteryType::Orvel3: {
            // Relies on the three Orvel types being consecutive: Orvel1 (3) gives index 0 and
            // Orvel3 (5) gives index 2.
            const OrvelOdds p = orvelOdds[static_cast<std::size_t>(static_cast<int>(type) - static_cast<int>(LotteryType::Orvel1))];
            switch (p) {
                case OrvelOdds::_100:
                case OrvelOdds::_200:
                case OrvelOdds::_300: samarin(std::to_string(static_cast<int>(p)) + kWin, S::GoldText, 0.5f); break;
                case OrvelOdds::Next: samarin("NEXT", S::Next, 0.6f); break;
                case OrvelOdds::JP: samarin("ORVEL\nJP", S::Orvel, 0.6f); break;
            }
            break;
        }
        case LotteryType::DoubleUp: break;
    }
}

}  // namespace medal
