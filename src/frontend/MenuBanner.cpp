#include "frontend/MenuBanner.h"

#include "ads/AdManager.h"
#include "ads/RewardedVideo.h"
#include "core/FadeManager.h"
#include "core/NonAllocUtil.h"
#include "core/PusherTable.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/AchievementManager.h"
#include "frontend/MyDataManager.h"
#include "frontend/OptionManager.h"
#include "frontend/WindowTween.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {

bool InGameScene(SceneType scene) {
    return scene != SceneType::Null && scene != SceneType::Start && scene != SceneType::Title;
}

void PlayButton() { SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f); }

}  // namespace

std::string MenuBanner::RevenueText(int d) {
    if (d > 0) return "+" + std::to_string(d);
    if (d == 0) return "±0";
    return std::to_string(d);
}

void MenuBanner::Start() {
    FadeManager::I()->showMenuBanner = [this](bool show) {
        if (show) {
            ShowBanner();
        } else {
            HideBanner();
        }
    };
    HideBanner();
    StartRoutine(ShowWhenInGame());
}

Routine<> MenuBanner::ShowWhenInGame() {
    co_await NextFrame();
    if (InGameScene(FadeManager::I()->activeScene)) ShowBanner();
    // Until the title has been shown, the won/lost count starts from the medals loaded.
    SaveLoad* save = SaveLoad::I();
    co_await WaitUntil([save] { return save->mydata.loadFlag; });
    startMedalValue = save->mydata.HaveMedal();
}

void MenuBanner::Update() {
    const int have = SaveLoad::I()->mydata.HaveMedal();
    if (have != beforeHaveMedal) {
        NonAllocUtil::SetCharNonAlloc(*haveMedalText, chars, have, true);
        WriteRevenue();
    }
    beforeHaveMedal = have;
    const bool offer = have < TOP_UP_BELOW;
    if (resetButtonObj->activeSelf() != offer) resetButtonObj->SetActive(offer);
    if (Input::KeyDown(Key::Back)) BackKey();
}

void MenuBanner::BackKey() {
    // During a fade the scene changes under the menu: the load would set the game going again
    // beneath a menu opened now.
    if (!bannerRectTF->activeSelf() || FadeManager::I()->fadeFlag) return;
    // A rewarded video owns the screen until it ends; the menu would open under it.
    if (const RewardedVideo* video = RewardedVideo::Current(); video && video->IsShowing()) return;
    if (!menuFlag) {
        if (menuButton->IsInteractable()) MenuButtonPush();
        return;
    }
    // A window opened from the menu is closed by its own button first.
    const bool windowOver = myData->windowRectTF->activeSelf() || option->windowRectTF->activeSelf() ||
                            AchievementManager::I()->windowOpen();
    if (!windowOver && closeButton->IsInteractable()) CloseButtonPush();
}

void MenuBanner::WriteRevenue() {
    revenueText->SetText(RevenueText(SaveLoad::I()->mydata.HaveMedal() - startMedalValue));
}

void MenuBanner::ShowBanner() {
    menuButton->interactable = true;
    bannerRectTF->SetActive(true);
    WriteRevenue();
}

void MenuBanner::HideBanner() {
    filterImage->SetEnabled(false);
    menuFlag = false;
    menuWindowRectTF->SetActive(false);
    bannerRectTF->SetActive(false);
    SetMenuButtonsInteractable(false);
}

void MenuBanner::SetMenuButtonsInteractable(bool on) {
    closeButton->interactable = on;
    mydataButton->interactable = on;
    achievementButton->interactable = on;
    optionButton->interactable = on;
    autoEntryButton->interactable = on && FadeManager::I()->activeScene == SceneType::Pusher;
    // Leaving in the middle of a side game would lose its stake and the win so far.
    backTitleButton->interactable = on && !SideGameRunning();
}

void MenuBanner::ResetMedalButtonPush() {
    SaveLoad::I()->wallet.SetBalance(WalletReason::TopUp, TOP_UP_MEDALS);
    resetButtonObj->SetActive(false);
    if (++adCount > AD_INTERVAL) {
        adCount = 0;
        AdManager::I()->ShowInterstitial();
    }
    SoundManager::I()->SE_Play(SE_Code::WINカウントアップ, 1.0f);
}

void MenuBanner::MenuButtonPush() {
    Time::SetTimeScale(0.0f);
    filterImage->SetEnabled(true);
    menuFlag = true;
    menuButton->interactable = false;
    WindowTween::Open(*menuWindowRectTF, true, [this] { SetMenuButtonsInteractable(true); });
    PlayButton();
}

void MenuBanner::CloseButtonPush() {
    SetMenuButtonsInteractable(false);
    WindowTween::Close(*menuWindowRectTF, true, [this] {
        menuWindowRectTF->SetActive(false);
        menuButton->interactable = true;
        filterImage->SetEnabled(false);
        menuFlag = false;
        Time::SetTimeScale(SaveLoad::I()->optionData.gameSpeed);
    });
    PlayButton();
}

void MenuBanner::MyDataButtonPush() {
    myData->ShowMyDataWindow();
    PlayButton();
}

void MenuBanner::AchievementButtonPush() {
    AchievementManager::I()->ShowMyDataWindow();
    PlayButton();
}

void MenuBanner::OptionButtonPush() {
    option->ShowOptionWindow();
    PlayButton();
}

void MenuBanner::AutoEntryButtonPush() {
    // The auto-entry window belongs to the table under the menu: the menu makes way for it.
    PusherTable* table = PusherTable::I();
    if (!table) return;
    CloseButtonPush();
    table->OpenAutoEntry();
}

void MenuBanner::TitleButtonPush() {
    if (SideGameRunning()) return;
    SetMenuButtonsInteractable(false);
    SaveLoad::I()->AllSave();
    if (FadeManager::I()->activeScene == SceneType::Pusher) {
        if (PusherTable* table = PusherTable::I()) table->ReturnToPools();
    }
    FadeManager::I()->StartFade(SceneType::Title, 0.0f, 0.0f, 1.0f, 1.0f);
    PlayButton();
}

void MenuBanner::OnApplicationQuit() {
    if (!SideGameRunning()) return;
    // Closing the window is no way to lose a stake: the win so far is paid and saved first.
    sideGame.settle();
    SaveLoad::I()->AllSave();
}

}  // namespace medal
