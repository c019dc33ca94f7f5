#include <string>

#include "ads/HouseAdvert.h"
#include "core/MaterialManager.h"
#include "core/SoundCode.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

// Layout of the advert's screen, in design units.
struct AdvertLayout {
    int canvasOrder = 950;  // over every scene, the menu and its windows; under the fade cover
    Vec2 badgePosition{-250.0f, 590.0f};
    Vec2 badgeSize{190.0f, 50.0f};
    float badgeFontSize = 24.0f;
    const char* badge = "おすすめ";
    Vec2 countdownPosition{0.0f, 590.0f};
    Vec2 countdownSize{120.0f, 60.0f};
    float countdownFontSize = 44.0f;
    Vec2 skipPosition{250.0f, 590.0f};
    Vec2 skipSize{190.0f, 64.0f};
    Color skipColor{0.15f, 0.15f, 0.15f, 0.85f};
    float skipFontSize = 28.0f;
    const char* skipLabel = "スキップ";
    Vec2 titlePosition{0.0f, 260.0f};
    Vec2 titleSize{680.0f, 120.0f};
    float titleFontSize = 80.0f;
    Vec2 taglinePosition{0.0f, 130.0f};
    Vec2 taglineSize{660.0f, 120.0f};
    float taglineFontSize = 34.0f;
    Vec2 shelfPosition{0.0f, -330.0f};  // the top of the shelf is where the pieces land
    Vec2 shelfSize{720.0f, 40.0f};
    Color shelfColor{0.8f, 0.8f, 0.85f, 1.0f};
    int pieceCount = 36;
    Vec2 pieceSize{64.0f, 64.0f};
};
constexpr AdvertLayout kLayout;

// The game's own modes, shown one after the other.
std::vector<HouseAdvert::Showcase> Showcases() {
    return {
        {"プッシャー", "メダルを落として\nジャックポットをねらえ!", static_cast<int>(BGM_Code::プッシャー),
         {0.05f, 0.1f, 0.3f, 1.0f}, {1.0f, 0.82f, 0.3f, 1.0f}},
        {"ストライク", "ボールを打ち出して\nボーナスをつかめ!", static_cast<int>(BGM_Code::ストライクメイン1),
         {0.25f, 0.05f, 0.1f, 1.0f}, {0.9f, 0.9f, 1.0f, 1.0f}},
        {"オーバーカム", "ポケットを越えて\n倍率を重ねろ!", static_cast<int>(BGM_Code::オーバーカムメイン),
         {0.05f, 0.22f, 0.12f, 1.0f}, {0.5f, 1.0f, 0.6f, 1.0f}},
        {"ビデオスロット", "フリースピンで\nビッグWINをねらえ!", static_cast<int>(BGM_Code::ビデオスロットメイン),
         {0.2f, 0.05f, 0.28f, 1.0f}, {1.0f, 0.5f, 0.9f, 1.0f}},
    };
}

}  // namespace

HouseAdvert& HouseAdvert::Install(GameObject& residentRoot) {
    Scene& scene = residentRoot.scene();
    GameObject& object = scene.CreateObject("HouseAdvert", &residentRoot.transform());
    HouseAdvert& advert = object.AddComponent<HouseAdvert>();
    advert.showcases = Showcases();
    AudioSource& music = scene.CreateObject("AdvertMusic", &object.transform()).AddComponent<AudioSource>();
    music.music = true;
    music.loop = true;
    advert.musicSource = &music;

    Canvas& canvas = UiFactory::CreateCanvas(scene, "AdvertCanvas", kLayout.canvasOrder);
    canvas.gameObject().transform().SetParent(&object.transform(), false);
    // Touchable all over: nothing of the game under it can be pressed while it plays.
    Image& background = UiFactory::CreateImage(canvas.gameObject(), "AdvertScreen", UiRectSpec::Fill(), Color{1.0f});
    advert.background = &background;
    GameObject& screen = background.gameObject();
    advert.screen = &screen;

    Sprite medal;
    if (MaterialManager* materials = MaterialManager::I(); materials && !materials->medalTextures.empty()) {
        medal.texture = &materials->medalTextures.front();
    }
    UiFactory::CreateImage(screen, "Shelf", UiRectSpec::At(kLayout.shelfPosition, kLayout.shelfSize), kLayout.shelfColor)
        .raycastTarget = false;
    for (int i = 0; i < kLayout.pieceCount; ++i) {
        Image& piece = UiFactory::CreateImage(screen, "Piece (" + std::to_string(i) + ")",
                                              UiRectSpec::At({0.0f, 0.0f}, kLayout.pieceSize), Color{1.0f}, medal);
        piece.raycastTarget = false;
        advert.pieces.push_back(&piece);
    }
    advert.titleText = &UiFactory::CreateText(screen, "TitleText", UiRectSpec::At(kLayout.titlePosition, kLayout.titleSize),
                                              "", kLayout.titleFontSize);
    advert.taglineText = &UiFactory::CreateText(
        screen, "TaglineText", UiRectSpec::At(kLayout.taglinePosition, kLayout.taglineSize), "", kLayout.taglineFontSize);
    UiFactory::CreateText(screen, "BadgeText", UiRectSpec::At(kLayout.badgePosition, kLayout.badgeSize), kLayout.badge,
                          kLayout.badgeFontSize);
    advert.countdownText = &UiFactory::CreateText(
        screen, "CountdownText", UiRectSpec::At(kLayout.countdownPosition, kLayout.countdownSize), "",
        kLayout.countdownFontSize);
    Button& skip = UiFactory::CreateButton(screen, "SkipButton", UiRectSpec::At(kLayout.skipPosition, kLayout.skipSize),
                                           kLayout.skipColor, kLayout.skipLabel, kLayout.skipFontSize);
    skip.onClick.AddListener([&advert] { advert.SkipButtonPush(); });
    advert.skipButton = &skip;
    screen.SetActive(false);
    return advert;
}

}  // namespace medal
