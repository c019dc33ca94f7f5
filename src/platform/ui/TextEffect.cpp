/*
 * Animates characters from a single clock, elapsed_, which Update advances while running. Text
 * asks StateOf for a glyph's state as it draws, so nothing is stored per character and holding the
 * clock holds the whole picture.
 */
#include "platform/ui/TextEffect.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/tween/Ease.h"
#include "platform/ui/Text.h"

namespace medal {

void TextEffect::Awake() {
    text_ = gameObject().GetComponent<Text>();
    if (text_) text_->SetEffect(this);
}

void TextEffect::OnDestroy() {
    // Leaves the link alone if another effect has since taken over the text.
    if (text_ && text_->effect() == this) text_->SetEffect(nullptr);
}

void TextEffect::Play() {
    elapsed_ = 0.0f;
    running_ = true;
}

void TextEffect::Reset() {
    elapsed_ = 0.0f;
    running_ = false;
}

void TextEffect::Continue() {
    if (elapsed_ < duration()) running_ = true;
}

float TextEffect::duration() const {
    const int count = text_ ? text_->Layout().effectCharCount() : 0;
    // The last character starts after count - 1 delays: five characters at the defaults take 4 *
    // 0.04 + 0.3 = 0.46 seconds.
    return count == 0 ? 0.0f : (count - 1) * charDelay + charDuration;
}

TextEffect::CharState TextEffect::StateOf(int charIndex) const {
    CharState s;
    // Negative until this character's turn; with the defaults, character 3 starts at 0.12 and is
    // halfway at 0.27.
    const float local = elapsed_ - charIndex * charDelay;
    const float t = charDuration > 0.0f ? std::clamp(local / charDuration, 0.0f, 1.0f)
                                        : (local >= 0.0f ? 1.0f : 0.0f);
    switch (kind) {
        case TextEffectKind::Pop:
            s.scale = EaseValue(Ease::OutBack, t);
            s.alpha = std::min(1.0f, t * 3.0f);
            break;
        case TextEffectKind::Typewriter:
            s.alpha = local >= 0.0f ? 1.0f : 0.0f;
            break;
        case TextEffectKind::Rise:
            s.alpha = t;
            s.offset.y = -(1.0f - EaseValue(Ease::OutCubic, t)) * riseDistance;
            break;
    }
    return s;
}

void TextEffect::Update() {
    if (!running_) return;
    elapsed_ += realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (elapsed_ >= duration()) {
        // Cleared before the callback, so a listener that calls Play keeps the effect running.
        running_ = false;
        onFinished.Invoke();
    }
}

}  // namespace medal
