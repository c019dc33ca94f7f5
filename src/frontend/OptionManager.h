#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/Routine.h"
#include "platform/Singleton.h"

namespace medal {

class Button;
class GameObject;
class Image;
class Slider;
class Text;
class Toggle;
struct OptionData;

// The option window of the pause menu: fifteen items chosen one at a time, each written into
// OptionData every frame from its control so that a change takes effect at once; five items
// locked until bought for medals; jackpot resets; and the confirmation that a new edge angle or
// pusher rate starts the pusher game afresh. OptionData is written to its file only through
// OptionSave. The window runs on real time, because the menu pauses the game.
class OptionManager : public Singleton<OptionManager> {
public:
    enum class WindowType { Unlock = 0, JP_Init = 1 };
    static constexpr int ITEM_COUNT = 15;
    static constexpr int LOCK_COUNT = 5;
    static constexpr int UNLOCK_COST = 3000;
    // The lowest values a slider or a stored file may give: a game speed of 0 would freeze the
    // game for good, a frame rate of 0 stall the frame loop, and a rate of 0 make shots free.
    static constexpr float MIN_GAME_SPEED = 0.1f;
    static constexpr int MIN_FRAME_RATE = 15;
    static constexpr int MIN_GAME_RATE = 1;
    static constexpr const char* UNLOCK_MESSAGE = "メダルを3000枚消費して\n解除しますか?";
    static constexpr const char* RATE_CHANGED_MESSAGE =
        "プッシャーゲームレートが変更されています。\nプッシャーゲームレートを変更すると\nプッシャーゲームのJP値とビンゴを除く\n"
        "全てのパラメーターが初期化されます。\nよろしいですか?\n<color=red>※プッシャーゲーム中はタイトルに戻ります※</color>";
    static constexpr const char* EDGE_CHANGED_MESSAGE =
        "エッジ角度が変更されています。\nエッジ角度を変更すると\nプッシャーゲームのJP値とビンゴを除く\n"
        "全てのパラメーターが初期化されます。\nよろしいですか?\n<color=red>※プッシャーゲーム中はタイトルに戻ります※</color>";

    std::array<GameObject*, ITEM_COUNT> itemAnchorObjs{};
    std::vector<Button*> itemButtons;
    std::array<Slider*, ITEM_COUNT> sliders{};  // item 2 has toggles instead
    std::vector<Toggle*> toggles;               // one per medal design
    std::array<Text*, ITEM_COUNT> valueTexts{};
    std::array<GameObject*, LOCK_COUNT> lockObjects{};
    GameObject* windowRectTF = nullptr;
    Image* filterImage = nullptr;
    Button* closeButton = nullptr;
    GameObject* unlockWindowRectTF = nullptr;
    Image* unlockFilterImage = nullptr;
    Text* unlockMessageText = nullptr;
    Button* unlockOkButton = nullptr;
    Button* unlockCancelButton = nullptr;
    GameObject* changeEdgeWindowRectTF = nullptr;
    Image* changeEdgeFilterImage = nullptr;
    Text* changeEdgeText = nullptr;
    Button* edgeOkButton = nullptr;
    Button* edgeCancelButton = nullptr;
    Text* slotProbabilityText = nullptr;
    WaitSeconds jpPayoutWait{0.05f};
    WindowType windowType = WindowType::Unlock;
    bool optionFlag = false;
    int item = 0;
    int unlockNo = 0;
    int changeJP_Type = 0;
    int changeJP_Value = 0;
    int beforeEdgeAngle = 0;
    int beforeGameRate = 0;

    // Lifts stored values below the floors above (and hues and volumes out of 0..1) back in range.
    static void ApplyFloors(OptionData& data);
    // Where item `no`'s control stands for the options as they are (for item 2, the design chosen).
    static float ControlValue(int no, const OptionData& data);
    // Writes item `no`'s option from its control's value (not item 2, which reads the toggles).
    static void WriteOption(int no, float control, OptionData& data);
    // The value label of item `no` ("15倍", "30FPS", "1500枚"), empty for items without one.
    static std::string ValueLabel(int no, const OptionData& data);
    // "スロット当選確率1.2倍" for the edge slider at `control`.
    static std::string SlotProbabilityLabel(float control);

    void ShowOptionWindow();
    void ItemButtonPush(int no);
    void CloseButtonPush();
    void UnlockButtonPush(int no);
    void ChangeJP_ValueButtonPush(int type);
    void OK_ButtonPush();
    void CancelButtonPush();
    void ChangeEdgeOK_ButtonPush();
    void ChangeEdgeCancelButtonPush();
    void SliderValueChange(int no);

    void Start() override;
    void Update() override;

private:
    Routine<> ApplyWhenLoaded();
    void SetControls();
    void SetWindowButtonsInteractable(bool on);
    void OpenConfirmation(int cost);
    void CloseConfirmation(bool unlocked);
    void ApplyFrameRate() const;
};

}  // namespace medal
