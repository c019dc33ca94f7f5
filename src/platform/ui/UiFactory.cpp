/*
 * Builds UI objects in layers: CreateRect makes a child object with its rectangle, CreateImage and
 * CreateText put a graphic on such an object, and the controls start from an image and hang their
 * parts beneath it. Each control is then given pointers to its parts. Those pointers and the
 * returned references point at components living on the created objects, so they are good only as
 * long as these objects exist.
 */
#include "platform/ui/UiFactory.h"

#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace medal {

namespace {
// Placeholders read as hints, not as typed text.
constexpr float kPlaceholderAlpha = 0.5f;
}

// No parent is passed, so a canvas starts at the top level of the scene, unlike everything else
// built here.
Canvas& UiFactory::CreateCanvas(Scene& scene, std::string name, int sortingOrder) {
    GameObject& o = scene.CreateObject(std::move(name));
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.sortingOrder = sortingOrder;
    return canvas;
}

RectTransform& UiFactory::CreateRect(GameObject& parent, std::string name, const UiRectSpec& rect) {
    GameObject& o = parent.scene().CreateObject(std::move(name), &parent.transform());
    RectTransform& rt = o.AddComponent<RectTransform>();
    rt.anchorMin = rect.anchorMin;
    rt.anchorMax = rect.anchorMax;
    rt.pivot = rect.pivot;
    // The size is added to what the anchors span. With both anchors at 0.5 a size of 100 means 100
    // units; with anchors from 0 to 1 a size of -20 means the parent's extent less 20.
    rt.sizeDelta = rect.size;
    rt.SetAnchoredPosition(rect.position);
    return rt;
}

Image& UiFactory::CreateImage(GameObject& parent, std::string name, const UiRectSpec& rect,
                              const Color& color, const Sprite& sprite) {
    // The image keeps its default raycastTarget, so the builders below switch it off for images
    // that are mere decoration.
    Image& image = CreateRect(parent, std::move(name), rect).gameObject().AddComponent<Image>();
    image.color = color;
    image.sprite = sprite;
    return image;
}

Text& UiFactory::CreateText(GameObject& parent, std::string name, const UiRectSpec& rect,
                            std::string_view text, float fontSize, const Font* font,
                            TextAnchor alignment) {
    Text& t = CreateRect(parent, std::move(name), rect).gameObject().AddComponent<Text>();
    t.SetText(text);
    t.fontSize = fontSize;
    t.font = font;
    t.alignment = alignment;
    t.raycastTarget = false;
    return t;
}

Button& UiFactory::CreateButton(GameObject& parent, std::string name, const UiRectSpec& rect,
                                const Color& color, std::string_view label, float fontSize,
                                const Font* font) {
    Image& image = CreateImage(parent, std::move(name), rect, color);
    GameObject& o = image.gameObject();
    Button& button = o.AddComponent<Button>();
    button.targetGraphic = &image;
    // The label covers the whole button but ignores touches, so the button's image is what gets
    // hit. An empty label makes no child at all, and a search for "Text" then finds nothing.
    if (!label.empty()) CreateText(o, "Text", UiRectSpec::Fill(), label, fontSize, font);
    return button;
}

Toggle& UiFactory::CreateToggle(GameObject& parent, std::string name, const UiRectSpec& rect,
                                const Color& box, const Color& check) {
    Image& image = CreateImage(parent, std::move(name), rect, box);
    GameObject& o = image.gameObject();
    Toggle& toggle = o.AddComponent<Toggle>();
    toggle.targetGraphic = &image;
    // The margin is a fifth of the height on every side: a 40 x 40 box gets a margin of 8 and a
    // mark of 24 x 24. It is taken from the size in the spec, not the final height, so a box
    // stretched vertically by its anchors needs care.
    Image& mark = CreateImage(o, "Checkmark", UiRectSpec::Fill(rect.size.y * 0.2f), check);
    mark.raycastTarget = false;
    toggle.graphic = &mark;
    return toggle;
}

Slider& UiFactory::CreateSlider(GameObject& parent, std::string name, const UiRectSpec& rect,
                                const Color& track, const Color& fill, const Color& handle) {
    Image& image = CreateImage(parent, std::move(name), rect, track);
    GameObject& o = image.gameObject();
    Slider& slider = o.AddComponent<Slider>();
    Image& fillImage = CreateImage(o, "Fill", UiRectSpec::Fill(), fill);
    // With the fill ignoring touches, a press on the filled part reaches the track beneath it.
    fillImage.raycastTarget = false;
    // The knob is square and taller than the track: a height of 20 gives 32, which stands out by 6
    // above and below while it is centred on the track.
    const float knob = rect.size.y * 1.6f;
    Image& handleImage = CreateImage(o, "Handle", UiRectSpec::At({0.0f, 0.0f}, {knob, knob}), handle);
    // Neither lookup can come back null, because CreateRect put a RectTransform on both objects.
    slider.fillRect = fillImage.gameObject().GetComponent<RectTransform>();
    slider.handleRect = handleImage.gameObject().GetComponent<RectTransform>();
    // Here the target graphic is the handle, not the root image as in the other controls.
    slider.targetGraphic = &handleImage;
    return slider;
}

ScrollRect& UiFactory::CreateScrollView(GameObject& parent, std::string name, const UiRectSpec& rect,
                                        float contentHeight) {
    // Clear but touchable, so a drag anywhere in the view scrolls it.
    Image& image = CreateImage(parent, std::move(name), rect, Color{0.0f});
    GameObject& o = image.gameObject();
    o.AddComponent<RectMask>();
    ScrollRect& scroll = o.AddComponent<ScrollRect>();
    // The content is as wide as the view, with a size of 0 beyond its anchors, and hangs from the
    // top edge because anchors and pivot are all at y = 1. At position 0 a content of 1000 in a
    // view of 400 leaves 600 below the lower edge.
    UiRectSpec top;
    top.anchorMin = {0.0f, 1.0f};
    top.anchorMax = {1.0f, 1.0f};
    top.pivot = {0.5f, 1.0f};
    top.size = {0.0f, contentHeight};
    // The content has no graphic of its own, so touches in the gaps between its children fall
    // through to the clear image of the view.
    scroll.content = &CreateRect(o, "Content", top);
    return scroll;
}

InputField& UiFactory::CreateInputField(GameObject& parent, std::string name, const UiRectSpec& rect,
                                        const Color& background, float fontSize,
                                        std::string_view placeholder, const Font* font) {
    Image& image = CreateImage(parent, std::move(name), rect, background);
    GameObject& o = image.gameObject();
    InputField& field = o.AddComponent<InputField>();
    field.targetGraphic = &image;
    // Both texts share this inset, so typed text begins where the hint did; a font size of 30
    // gives 9 units.
    const float inset = fontSize * 0.3f;
    Text& hint = CreateText(o, "Placeholder", UiRectSpec::Fill(inset), placeholder, fontSize, font,
                            TextAnchor::MiddleLeft);
    // Only the alpha changes, so the hint keeps the colour that a new Text starts with.
    hint.color.a = kPlaceholderAlpha;
    hint.wrap = false;
    Text& typed = CreateText(o, "Text", UiRectSpec::Fill(inset), "", fontSize, font,
                             TextAnchor::MiddleLeft);
    typed.wrap = false;
    field.textComponent = &typed;
    field.placeholder = &hint;
    return field;
}

}  // namespace medal
