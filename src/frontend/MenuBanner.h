#pragma once
#include <array>
#include <functional>
#include <string>

#include "platform/Singleton.h"

namespace medal {

class Button;
class GameObject;
class Image;
class MyDataManager;
class OptionManager;
class Text;

// The banner across every game scene: the medals held, the medals won or lost since the title,
// the free top-up when the player is nearly out of medals, and the pause menu (my data,
// achievements, options, auto entry in the pusher, back to the title). Esc opens and closes the
// menu. While it is open the game stands at time scale 0 and menuFlag is set.
class MenuBanner : public Singleton<MenuBanner> {
public:
    static constexpr int TOP_UP_BELOW = 50;  // the top-up is offered below this many medals
    static constexpr int TOP_UP_MEDALS = 300;
    static constexpr int AD_INTERVAL = 4;  // an interstitial once adCount exceeds this

    // What the menu needs to know of a side game in play, set by its director for the life of
    // its scene: whether a game (stake taken, win not yet paid) is running, and how to pay the
    // win so far into the wallet when the app is closed in the middle of one.
    struct SideGame {
        std::function<bool()> running;
        std::function<void()> settle;
    };

    MyDataManager* myData = nullptr;
    OptionManager* option = nullptr;
    GameObject* resetButtonObj = nullptr;
    Image* filterImage = nullptr;
    Button* menuButton = nullptr;
    Button* closeButton = nullptr;
    Button* mydataButton = nullptr;
    Button* achievementButton = nullptr;
    Button* optionButton = nullptr;
    Button* autoEntryButton = nullptr;
    Button* backTitleButton = nullptr;
    GameObject* bannerRectTF = nullptr;
    GameObject* menuWindowRectTF = nullptr;
    Text* haveMedalText = nullptr;
    Text* revenueText = nullptr;
    int startMedalValue = 0;
    bool menuFlag = false;
    std::array<int, 9> chars{};
    int beforeHaveMedal = -1;
    int adCount = 5;
    SideGame sideGame;

    // "+12", "±0" or "-7": the medals won or lost, `d` = held minus held at the title.
    static std::string RevenueText(int d);
    bool SideGameRunning() const { return sideGame.running && sideGame.running(); }

    void ShowBanner();
    void HideBanner();
    void MenuButtonPush();
    void CloseButtonPush();
    void MyDataButtonPush();
    void AchievementButtonPush();
    void OptionButtonPush();
    void AutoEntryButtonPush();
    void TitleButtonPush();
    void ResetMedalButtonPush();

    void Start() override;
    void Update() override;
    void OnApplicationQuit() override;

private:
    Routine<> ShowWhenInGame();
    void SetMenuButtonsInteractable(bool on);
    void WriteRevenue();
    // Esc: the phone's back button.
    void BackKey();
};

}  // namespace medal
