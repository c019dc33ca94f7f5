/*
 * Builds a canvas with a result text, a play button and a ranking button, and wires one game
 * component to the uploader and the board, both set to the video-slot ranking. The uploader pulls
 * its score from the game through a callback, so the game hands it no figures itself. In autoplay
 * runs a scripted player looks up the same game, presses play until an upload has started and
 * ended, opens the board once and reports the state of both windows.
 */
#include "app/RankingLabScene.h"

#include "app/RankingLabGame.h"
#include "core/LogoScreen.h"
#include "core/SaveLoad.h"
#include "online/RankingBoard.h"
#include "online/RankingUploader.h"
#include "online/RankingWindows.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

namespace {

constexpr int kSceneIndex = 110;
constexpr float kFixedStep = 0.02f;

struct LabLayout {
    LogoScreenLayout screen{{0.05f, 0.04f, 0.1f, 1.0f}, {0.0f, 420.0f}, {680.0f, 160.0f}, 110.0f, "RANKING LAB"};
    Vec2 resultPosition{0.0f, 120.0f};
    Vec2 resultSize{600.0f, 200.0f};
    float resultFontSize = 48.0f;
    Vec2 buttonSize{460.0f, 110.0f};
    Vec2 playPosition{0.0f, -180.0f};
    Vec2 rankingPosition{0.0f, -330.0f};
    float buttonFontSize = 42.0f;
    Color playColor{0.75f, 0.45f, 0.1f, 1.0f};
    Color rankingColor{0.25f, 0.35f, 0.6f, 1.0f};
    const char* playLabel = "ゲーム終了";
    const char* rankingLabel = "ランキング";
};
constexpr LabLayout kLayout;

const char* kAutoplayName = "オートプレイ";

// Looked up afresh on each call, so the autoplay keeps no pointer to a game whose scene has gone;
// callers must handle null.
RankingLabGame* Game() {
    Scene* scene = Engine::current().scenes().activeScene();
    return scene ? scene->FindObjectOfType<RankingLabGame>() : nullptr;
}

// Plays until one result has been uploaded and its window closed, then opens the board.
class RankingLabAutoplay : public Autoplayer {
public:
    void Frame() override {
        RankingLabGame* game = Game();
        // The null test comes first, so frames without a game are not counted; with a start frame
        // of 30, the first 29 counted frames do nothing.
        if (!game || ++frames_ < kStartFrame) return;
        // Without a name no game uploads, so uploads would stay 0 and the board would never open.
        if (SaveLoad* save = SaveLoad::I(); save && save->mydata.userName.empty()) save->mydata.userName = kAutoplayName;
        if (game->gameFlag || boardOpened_) return;
        // uploads rises before the game waits for the upload to end, so a nonzero count alone
        // doesn't mean it is over; the gameFlag test above covers that.
        if (game->uploads == 0) return game->PlayButtonPush();
        boardOpened_ = true;
        game->rankingBoard->ShowWindow();
    }

    void Report(nlohmann::json& report) override {
        RankingLabGame* game = Game();
        if (!game) return;
        RankingBoard& board = *game->rankingBoard;
        report["uploads"] = game->uploads;
        report["upload_message"] = game->rankingUploader->messageText->str();
        report["upload_error"] = game->rankingUploader->errorMessageText->enabled()
                                     ? game->rankingUploader->errorMessageText->str()
                                     : "";
        report["board_rows"] = board.idList.size();
        // Any opacity counts as shown, so an alpha of 0.1 already reports true.
        report["board_shown"] = board.maskGroup->alpha > 0.0f;
        report["board_message"] = board.messageText->str();
    }

private:
    static constexpr int kStartFrame = 30;  // the resident managers have loaded the records
    int frames_ = 0;
    bool boardOpened_ = false;
};

}  // namespace

void BuildRankingLabScene(Scene& scene) {
    GameObject& canvas = BuildLogoScreen(scene, kLayout.screen);
    // The callbacks below keep a reference to this component, so it must live as long as the
    // buttons and the uploader can call them.
    RankingLabGame& game = scene.CreateObject("RankingLabGame").AddComponent<RankingLabGame>();
    game.resultText = &UiFactory::CreateText(canvas, "ResultText", UiRectSpec::At(kLayout.resultPosition, kLayout.resultSize),
                                             "", kLayout.resultFontSize);
    Button& play = UiFactory::CreateButton(canvas, "PlayButton", UiRectSpec::At(kLayout.playPosition, kLayout.buttonSize),
                                           kLayout.playColor, kLayout.playLabel, kLayout.buttonFontSize);
    play.onClick.AddListener([&game] { game.PlayButtonPush(); });
    Button& ranking = UiFactory::CreateButton(canvas, "RankingButton",
                                              UiRectSpec::At(kLayout.rankingPosition, kLayout.buttonSize),
                                              kLayout.rankingColor, kLayout.rankingLabel, kLayout.buttonFontSize);

    game.rankingUploader = &BuildRankingUploader(canvas, RankingType::VIDEOSLOT);
    // Read when the uploader asks, not now: a score taken here would be the starting win of 0 at
    // level 1.
    game.rankingUploader->scoreSource = [&game] { return RankingScore::VideoSlot(game.totalWin, game.betLV); };
    // Needed before the ranking button or the autoplay is used, since both go through rankingBoard
    // without a null test.
    game.rankingBoard = &BuildRankingBoard(canvas, RankingType::VIDEOSLOT);
    ranking.onClick.AddListener([&game] { game.rankingBoard->ShowWindow(); });
}

SceneEntry RankingLabSceneEntry() {
    SceneEntry entry;
    entry.info.index = kSceneIndex;
    entry.info.name = "RankingLab";
    entry.info.build = BuildRankingLabScene;
    entry.info.fixedStep = kFixedStep;
    // Each call makes a new player, so its frame count and board flag start over.
    entry.autoplay = [] { return std::make_unique<RankingLabAutoplay>(); };
    return entry;
}

}  // namespace medal
