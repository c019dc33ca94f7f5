#pragma once
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiEvent.h"

namespace medal {

class Text;

// A one-line text entry. Pressing it gives it the focus; while focused it takes the text typed
// this frame (Input::typedText, which the desktop fills from SDL text input, so IME input arrives
// committed), shows the IME's unfinished composition after it and a blinking caret. Line breaks
// and control characters are dropped; the text is shown as typed, never read as rich text.
// The backend asks InputField::focused() whether to run text input and where the field is.
class InputField : public Selectable {
public:
    Text* textComponent = nullptr;
    Graphic* placeholder = nullptr;  // shown while the text is empty
    int characterLimit = 0;          // characters, 0 for none
    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    const std::string& text() const { return text_; }
    // Cut to the character limit; reports the change unless told not to.
    void SetText(std::string_view utf8, bool notify = true);

    static InputField* focused() { return focused_; }
    bool isFocused() const { return focused_ == this; }
    void Focus();
    // Ends editing: drops any unfinished composition and reports onEndEdit.
    void Blur();

    // What the keyboard does to the focused field; tests call Type to enter text.
    void Type(std::string_view utf8);
    void Backspace();
    void SetComposition(std::string_view utf8);

    void OnClick() override { Focus(); }
    void OnDeselect() override { Blur(); }
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Show();

    static inline InputField* focused_ = nullptr;
    std::string text_;
    std::string composition_;
    std::string shown_;
    float blinkClock_ = 0.0f;
    bool caretVisible_ = false;
};

}  // namespace medal
