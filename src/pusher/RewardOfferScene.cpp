/*
 * Assembles the rewarded-video offer in one pass: an entry button under the pusher screen's root,
 * and a canvas of its own for the filter, window, texts and two choice buttons. The
 * PusherGameRewardAd component sits on that canvas; it gets pointers to the widgets, and the three
 * buttons call back into it. Both texts start empty and nothing is hidden here, so what the player
 * sees first is not decided by this code.
 */
#include "pusher/RewardOfferScene.h"

#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"
#include "pusher/PusherGameRewardAd.h"

namespace medal {

namespace {

struct RewardOfferLayout {
    int canvasOrder = 30;                       // over the table's chances, under the menu's windows
    Vec2 adButtonPosition{16.0f, 316.0f};       // from the bottom-left corner, opposite the auto button
    Vec2 adButtonSize{170.0f, 72.0f};
    Color adButtonColor{0.85f, 0.45f, 0.1f, 1.0f};
    Color filterColor{0.0f, 0.0f, 0.0f, 0.6f};
    Vec2 windowSize{600.0f, 640.0f};
    Color windowColor{0.1f, 0.07f, 0.2f, 0.97f};
    Vec2 mainTextPosition{0.0f, 60.0f};
    Vec2 mainTextSize{560.0f, 420.0f};
    // This box overlaps the main text's, so filling both texts at once can print one over the
    // other.
    Vec2 feverTextPosition{0.0f, 40.0f};
    Vec2 feverTextSize{560.0f, 110.0f};
    Vec2 buttonSize{220.0f, 80.0f};
    // Must stay above half the button width: 130 - 110 leaves 20 on each side of the middle, so 40
    // between the buttons.
    float buttonGap = 130.0f;                   // each button's centre from the window's middle
    float buttonY = 50.0f;                      // from the window's bottom
    Color showColor{0.2f, 0.6f, 0.25f, 1.0f};
    Color cancelColor{0.45f, 0.3f, 0.35f, 1.0f};
    Color textColor{1.0f, 1.0f, 1.0f, 1.0f};
};

constexpr RewardOfferLayout kOffer{};

}  // namespace

PusherGameRewardAd& BuildRewardOffer(Scene& scene, GameObject& screenRoot) {
    const RewardOfferLayout& L = kOffer;
    GameObject& canvas = UiFactory::CreateCanvas(scene, "RewardOfferCanvas", L.canvasOrder).gameObject();
    PusherGameRewardAd& offer = canvas.AddComponent<PusherGameRewardAd>();

    // Parented to the pusher screen rather than the offer's canvas, so the canvas order above does
    // not apply to it.
    Button& adButton = UiFactory::CreateButton(screenRoot, "RewardAdButton", UiRectSpec::Pinned({0.0f, 0.0f}, L.adButtonPosition, L.adButtonSize),
                                               L.adButtonColor, "動画でボーナス", 22.0f);
    // The callback holds a reference to a component on another object, so the canvas must live as
    // long as this button can be pressed.
    adButton.onClick.AddListener([&offer] { offer.AdButtonPush(); });
    offer.adButtonObj = &adButton.gameObject();

    // The filter takes every touch while the window is up.
    Image& filter = UiFactory::CreateImage(canvas, "FilterImage", UiRectSpec::Fill(), L.filterColor);
    offer.filterImage = &filter;

    // A sibling of the filter, not its child: the texts and buttons below go with the window,
    // while the filter has to be handled through filterImage.
    GameObject& window = UiFactory::CreateImage(canvas, "MainWindow", UiRectSpec::At({0.0f, 0.0f}, L.windowSize), L.windowColor)
                             .gameObject();
    offer.window = &window;
    offer.mainText = &UiFactory::CreateText(window, "MainText", UiRectSpec::At(L.mainTextPosition, L.mainTextSize), "", 34.0f);
    offer.mainText->color = L.textColor;
    offer.feverText = &UiFactory::CreateText(window, "FeverText", UiRectSpec::At(L.feverTextPosition, L.feverTextSize), "", 30.0f);
    offer.feverText->color = L.textColor;

    Button& show = UiFactory::CreateButton(window, "RewardShowButton", UiRectSpec::Pinned({0.5f, 0.0f}, {L.buttonGap, L.buttonY}, L.buttonSize),
                                           L.showColor, "視聴する", 32.0f);
    show.onClick.AddListener([&offer] { offer.ShowButtonPush(); });
    offer.showButton = &show;
    // Same anchor as the show button with the gap negated, which puts cancel on the left and show
    // on the right.
    Button& cancel = UiFactory::CreateButton(window, "RewardCancelButton",
                                             UiRectSpec::Pinned({0.5f, 0.0f}, {-L.buttonGap, L.buttonY}, L.buttonSize), L.cancelColor,
                                             "やめる", 32.0f);
    cancel.onClick.AddListener([&offer] { offer.CloseButtonPush(); });
    offer.cancelButton = &cancel;
    return offer;
}

}  // namespace medal
