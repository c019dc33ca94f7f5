/*
 * Lights up a completed bingo line: ShowLine puts up the bar, flashes its shine once and blinks
 * the bar between grey and white, and HideLine stops the blink and takes both images away.
 */
#include "pusher/jackpot/BingoLine.h"

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"

namespace medal {

namespace {
// A little see-through, so that the numbers under a line still read.
constexpr Color kGrey{0.5f, 0.5f, 0.5f, 0.8f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 0.8f};
constexpr float kShineSeconds = 0.25f;
constexpr int kBlinks = 10;
}  // namespace

void BingoLine::ShowLine() {
    TweenManager& tweens = TweenManager::I();
    Image* line = lineImage;
    Image* shine = lineShineImage;
    line->gameObject().SetActive(true);
    shine->gameObject().SetActive(true);
    // The blink reads its starting colour from the bar, so the grey has to be set first.
    line->color = kGrey;
    shine->transform().localScale = Vec3(1.0f);
    shine->color.a = 1.0f;
    tweens.NewSequence()
        .Append(tweens.Scale(shine->transform(), Vec3(1.5f, 1.5f, 1.0f), kShineSeconds))
        .Join(tweens.Value(shine, 1.0f, 0.0f, kShineSeconds, [shine](float a) { shine->color.a = a; }));
    tweens.ToColor(line, [line] { return line->color; }, [line](const Color& c) { line->color = c; }, kWhite, 1.0f)
        .SetEase(Ease::InOutQuad)
        .SetLoops(kBlinks, LoopType::Yoyo);
}

void BingoLine::HideLine() {
    // The blink is keyed to the bar; left running, it would go on writing the colour of a hidden
    // image.
    TweenManager::I().Kill(lineImage);
    lineImage->gameObject().SetActive(false);
    lineShineImage->gameObject().SetActive(false);
}

}  // namespace medal
