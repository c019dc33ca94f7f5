/*
 * Edits one line of UTF-8 text, with at most one field focused at a time through the shared
 * focused_. Update feeds the frame's typed text to Type, which goes through SetText as Backspace
 * does, so limit and change notice live in one place. Show then rebuilds the visible string from
 * text, composition and caret, which keeps the last two out of text_.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {

// Half a blink of the caret, in real seconds.
constexpr float kBlinkSeconds = 0.5f;

int CountChars(std::string_view s) {
    int n = 0;
    for (std::size_t pos = 0; pos < s.size(); ++n) Utf8::Next(s, pos);
    return n;
}

}  // namespace

void InputField::Awake() {
    Selectable::Awake();
    if (textComponent) textComponent->richText = false;
    Show();
}

void InputField::SetText(std::string_view utf8, bool notify) {
    std::string cut;
    int count = 0;
    for (std::size_t pos = 0; pos < utf8.size();) {
        // The limit counts code points, not bytes; zero or less means no limit.
        if (characterLimit > 0 && count == characterLimit) break;
        Utf8::Append(cut, Utf8::Next(utf8, pos));
        ++count;
    }
    if (cut == text_) return;
    text_ = std::move(cut);
    Show();
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (isFocused() || !IsInteractable()) return;
    // The old field is blurred first, so its onEndEdit runs before this field takes the focus.
    if (focused_) focused_->Blur();
    focused_ = this;
    blinkClock_ = 0.0f;
    caretVisible_ = true;
    Show();
}

void InputField::Blur() {
    if (!isFocused()) return;
    // Focus is dropped before onEndEdit runs, so a listener may focus another field, and a nested
    // Blur returns at once.
    focused_ = nullptr;
    composition_.clear();
    caretVisible_ = false;
    Show();
    onEndEdit.Invoke(text_);
}

void InputField::Type(std::string_view utf8) {
    // Collected in a copy and set once, so a batch of several characters raises a single
    // onValueChanged.
    std::string typed = text_;
    int count = CountChars(text_);
    bool changed = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        const char32_t c = Utf8::Next(utf8, pos);
        // Drops control characters such as tab, newline and delete, which would otherwise enter
        // the text.
        if (c < 0x20 || c == 0x7F) continue;
        if (characterLimit > 0 && count >= characterLimit) break;
        Utf8::Append(typed, c);
        ++count;
        changed = true;
    }
    composition_.clear();
    if (changed) SetText(typed);
    else Show();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    std::size_t end = text_.size() - 1;
    // Step back over continuation bytes to the start of the last character.
    while (end > 0 && (static_cast<unsigned char>(text_[end]) & 0xC0) == 0x80) --end;
    SetText(std::string_view(text_).substr(0, end));
}

void InputField::SetComposition(std::string_view utf8) {
    if (composition_ == utf8) return;
    composition_.assign(utf8);
    Show();
}

void InputField::Update() {
    if (!isFocused()) return;
    if (!IsInteractable()) {
        Blur();
        return;
    }
    if (!Input::typedText().empty()) Type(Input::typedText());
    blinkClock_ += Time::unscaledDeltaTime();
    // Visible for the first half of each second: a clock of 1.3 leaves 0.3 and shows the caret,
    // 0.7 hides it. The text is rebuilt only when this flips.
    const bool caret = std::fmod(blinkClock_, 2.0f * kBlinkSeconds) < kBlinkSeconds;
    if (caret != caretVisible_) {
        caretVisible_ = caret;
        Show();
    }
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    Blur();
}

void InputField::Show() {
    const bool empty = text_.empty() && composition_.empty();
    if (placeholder) placeholder->SetEnabled(empty && !isFocused());
    if (!textComponent) return;
    shown_.assign(text_);
    shown_.append(composition_);
    if (caretVisible_) shown_.push_back('|');
    textComponent->SetText(shown_);
}

}  // namespace medal
