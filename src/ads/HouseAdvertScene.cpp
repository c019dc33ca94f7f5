/*
 * Builds the advert's object, its music source and its whole screen in code, and hands the advert
 * pointers to the parts it changes later. Sizes, places and colours come from one constant layout,
 * and the modes to advertise from one table. Install leaves the texts empty and the pieces stacked
 * at the centre, because HouseAdvert::Begin fills and places them before it turns the screen on.
 * The layout's heights have to agree with the levels in ShowcaseMotion, or medals would float
 * above the surfaces or sink into them.
 */
#include <string>

#include "ads/HouseAdvert.h"
#include "core/SoundCode.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/ProceduralTexture.h"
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
    // The pusher's table, its top at ShowcaseMotion::TABLE_TOP, from the left edge of the screen
    // to the front edge; the shelf stands on it.
    Vec2 tablePosition{-65.0f, -320.0f};
    // Centred at x -65 and 590 wide, the table runs from -360 to 230; centred at y -320 and 40
    // high, its top is at -300.
    Vec2 tableSize{590.0f, 40.0f};
    Color tableColor{0.55f, 0.6f, 0.7f, 1.0f};
    Vec2 shelfSize{320.0f, 110.0f};
    // Half the shelf's height of 110 below -245 is -300, so the shelf stands exactly on the
    // table's top.
    float shelfY = -245.0f;
    Color shelfColor{0.8f, 0.8f, 0.85f, 1.0f};
    // The rain's floor, its top at ShowcaseMotion::FLOOR.
    Vec2 floorPosition{0.0f, -330.0f};
    // Centred at y -330 and 40 high, the floor has its top at -310.
    Vec2 floorSize{720.0f, 40.0f};
    Color floorColor{0.8f, 0.8f, 0.85f, 1.0f};
    int pieceCount = 36;
    Vec2 pieceSize{64.0f, 64.0f};
    // The same number as pieceSize, so one texture pixel covers one design unit.
    int pieceTexturePixels = 64;
};
constexpr AdvertLayout kLayout;

// The game's own modes, shown one after the other.
std::vector<HouseAdvert::Showcase> Showcases() {
    // The order here is the order of the shows: the advert starts before the first entry, so the
    // first show is Pusher if its scene exists. Scene names must match the app's scenes exactly,
    // since NextShowcase passes over a name it cannot find. The two colours are the background and
    // the tint of the pieces.
    return {
        {"Pusher", "プッシャー", "メダルを落として\nジャックポットをねらえ!", static_cast<int>(BGM_Code::プッシャー),
         ShowcaseMotion::Kind::Pusher, {0.05f, 0.1f, 0.3f, 1.0f}, {1.0f, 0.82f, 0.3f, 1.0f}},
        {"Strike", "ストライク", "ボールを打ち出して\nボーナスをつかめ!", static_cast<int>(BGM_Code::ストライクメイン1),
         ShowcaseMotion::Kind::Rain, {0.25f, 0.05f, 0.1f, 1.0f}, {0.9f, 0.9f, 1.0f, 1.0f}},
        {"Overcome", "オーバーカム", "ポケットを越えて\n倍率を重ねろ!", static_cast<int>(BGM_Code::オーバーカムメイン),
         ShowcaseMotion::Kind::Rain, {0.05f, 0.22f, 0.12f, 1.0f}, {0.5f, 1.0f, 0.6f, 1.0f}},
        {"VideoSlot", "ビデオスロット", "フリースピンで\nビッグWINをねらえ!", static_cast<int>(BGM_Code::ビデオスロットメイン),
         ShowcaseMotion::Kind::Rain, {0.2f, 0.05f, 0.28f, 1.0f}, {1.0f, 0.5f, 0.9f, 1.0f}},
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
    // A show may last up to TIME_OUT_SECONDS, so a shorter track has to start over.
    music.loop = true;
    advert.musicSource = &music;

    Canvas& canvas = UiFactory::CreateCanvas(scene, "AdvertCanvas", kLayout.canvasOrder);
    // Hung under the advert's object, so the screen belongs to the resident object and not to the
    // scene being played.
    canvas.gameObject().transform().SetParent(&object.transform(), false);
    // Touchable all over: nothing of the game under it can be pressed while it plays.
    Image& background = UiFactory::CreateImage(canvas.gameObject(), "AdvertScreen", UiRectSpec::Fill(), Color{1.0f});
    advert.background = &background;
    GameObject& screen = background.gameObject();
    advert.screen = &screen;

    advert.pieceTexture = ProceduralTexture::MedalIcon(kLayout.pieceTexturePixels);
    // The sprite points at the bitmap inside the advert, which is why the texture is a member and
    // not a local: it must last as long as the pieces that draw it.
    const Sprite medal{&advert.pieceTexture};
    // Makes decoration that ignores touches, leaving them to the background behind it.
    const auto plain = [&screen](const char* name, Vec2 position, Vec2 size, const Color& color) -> Image& {
        Image& image = UiFactory::CreateImage(screen, name, UiRectSpec::At(position, size), color);
        image.raycastTarget = false;
        return image;
    };
    advert.table = &plain("Table", kLayout.tablePosition, kLayout.tableSize, kLayout.tableColor).gameObject();
    // The x of 0 is only a placeholder, because Animate sets it from the shelf's front on each
    // step; y stays as given here.
    advert.shelf = &plain("Shelf", {0.0f, kLayout.shelfY}, kLayout.shelfSize, kLayout.shelfColor).transform();
    advert.floor = &plain("Floor", kLayout.floorPosition, kLayout.floorSize, kLayout.floorColor).gameObject();
    // The number of images made here also decides how many pieces Begin gives the ShowcaseMotion.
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
    // No pointer is kept for the badge, as its text is the same for every mode.
    UiFactory::CreateText(screen, "BadgeText", UiRectSpec::At(kLayout.badgePosition, kLayout.badgeSize), kLayout.badge,
                          kLayout.badgeFontSize);
    advert.countdownText = &UiFactory::CreateText(
        screen, "CountdownText", UiRectSpec::At(kLayout.countdownPosition, kLayout.countdownSize), "",
        kLayout.countdownFontSize);
    Button& skip = UiFactory::CreateButton(screen, "SkipButton", UiRectSpec::At(kLayout.skipPosition, kLayout.skipSize),
                                           kLayout.skipColor, kLayout.skipLabel, kLayout.skipFontSize);
    // The reference to the advert stays usable because the button sits below the advert's own
    // object.
    skip.onClick.AddListener([&advert] { advert.SkipButtonPush(); });
    advert.skipButton = &skip;
    // Switched off last, once all its children exist; Begin turns it on and End turns it off.
    screen.SetActive(false);
    return advert;
}

}  // namespace medal
