#pragma once
#include <string>
#include <string_view>

#include "platform/text/TextAnchor.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UiRectSpec.h"

namespace medal {

class Button;
class Canvas;
class Font;
class GameObject;
class Image;
class InputField;
class RectTransform;
class Scene;
class ScrollRect;
class Slider;
class Text;
class Toggle;

// Builds the usual UI objects with their parts, for scene builders. Each returns the main
// component; its parts are children with fixed names ("Text", "Checkmark", "Fill", "Handle",
// "Content", "Placeholder") so tests and builders can find them by path.
class UiFactory {
public:
    static Canvas& CreateCanvas(Scene& scene, std::string name, int sortingOrder = 0);
    static RectTransform& CreateRect(GameObject& parent, std::string name, const UiRectSpec& rect);
    static Image& CreateImage(GameObject& parent, std::string name, const UiRectSpec& rect,
                              const Color& color, const Sprite& sprite = {});
    // Texts made here let touches through to what lies under them.
    static Text& CreateText(GameObject& parent, std::string name, const UiRectSpec& rect,
                            std::string_view text, float fontSize, const Font* font = nullptr,
                            TextAnchor alignment = TextAnchor::MiddleCenter);
    static Button& CreateButton(GameObject& parent, std::string name, const UiRectSpec& rect,
                                const Color& color, std::string_view label, float fontSize,
                                const Font* font = nullptr);
    static Toggle& CreateToggle(GameObject& parent, std::string name, const UiRectSpec& rect,
                                const Color& box, const Color& check);
    static Slider& CreateSlider(GameObject& parent, std::string name, const UiRectSpec& rect,
                                const Color& track, const Color& fill, const Color& handle);
    // A vertical scroll view whose content, `contentHeight` tall, starts at the top.
    static ScrollRect& CreateScrollView(GameObject& parent, std::string name, const UiRectSpec& rect,
                                        float contentHeight);
    static InputField& CreateInputField(GameObject& parent, std::string name, const UiRectSpec& rect,
                                        const Color& background, float fontSize,
                                        std::string_view placeholder, const Font* font = nullptr);
};

}  // namespace medal
