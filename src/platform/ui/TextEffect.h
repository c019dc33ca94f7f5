#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UiEvent.h"

namespace medal {

class Text;

// How the characters of an animated text arrive.
enum class TextEffectKind {
    Pop,         // each character grows out of nothing with a small overshoot
    Typewriter,  // characters appear one after another
    Rise,        // each character fades in while sliding up into place
};

// Animates the characters of the Text on the same object. Play starts from the beginning; Reset
// goes back to the start (characters hidden) and holds there; Continue carries on from wherever
// it was held (after Pause or Reset). A text that was never played, or has finished, shows whole.
class TextEffect : public Component {
public:
    TextEffectKind kind = TextEffectKind::Pop;
    float charDelay = 0.04f;     // seconds between one character starting and the next
    float charDuration = 0.3f;   // seconds one character takes to arrive
    float riseDistance = 30.0f;  // design units a Rise character travels
    bool realTime = false;       // true: runs while the game is paused
    UiEvent<> onFinished;

    void Play();
    void Reset();
    void Continue();
    void Pause() { running_ = false; }
    bool isPlaying() const { return running_; }
    // Seconds from start to the last character in place, for the text as it is now.
    float duration() const;

    struct CharState {
        float scale = 1.0f;
        float alpha = 1.0f;
        Vec2 offset{0.0f};
    };
    CharState StateOf(int charIndex) const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    Text* text_ = nullptr;
    float elapsed_ = 1e30f;  // "long finished": shows the whole text
    bool running_ = false;
};

}  // namespace medal
