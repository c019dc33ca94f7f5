#pragma once
#include <array>
#include <string_view>

#include "core/SceneType.h"
#include "platform/Routine.h"
#include "platform/tween/Sequence.h"
#include "platform/Component.h"

namespace medal {

class Button;
class GameObject;
class Graphic;
class Image;

// The title scene's director: the four game buttons, the daily event window that marks today's
// bonus (opened by itself once per run), the medal reset window and the privacy policy link.
class TitleMain : public Component {
public:
    static constexpr int RESET_MEDALS = 500;
    // The stored setting that holds the privacy policy's web address.
    static constexpr std::string_view POLICY_ADDRESS = "PrivacyPolicyAddress";
    // Local y of the cursor on Sunday's row; each later day is one row (100 units) lower.
    static constexpr float CURSOR_TOP = 375.0f;
    static constexpr float ROW_STEP = 100.0f;

    Button* pusherButton = nullptr;
    Button* strikeButton = nullptr;
    Button* overcomeButton = nullptr;
    Button* videoSlotButton = nullptr;
    Button* daylyButton = nullptr;
    Button* resetButton = nullptr;
    Button* policyButton = nullptr;
    GameObject* daylyEventWindowRectTF = nullptr;
    Button* closeButton = nullptr;
    Image* cursorImage = nullptr;
    GameObject* errorDaylyEventRectTF = nullptr;
    GameObject* resetMedalRectTF = nullptr;
    Button* initButton = nullptr;
    Button* cancelButton = nullptr;
    Graphic* titleGlowImage = nullptr;  // an echo of the logo that swells and fades
    // Set once the daily event window has been shown in this run of the app.
    static inline bool firstShowFlag = false;

    void PusherButtonPush() { StartGame(SceneType::Pusher); }
    void StrikeButtonPush() { StartGame(SceneType::Strike); }
    void OvercomeButtonPush() { StartGame(SceneType::Overcome); }
    void VideoSlotButtonPush() { StartGame(SceneType::VideoSlot); }
    void DaylyEventButtonPush();
    void ResetMedalButtonPush();
    void PolicyButtonPush();
    void InitButtonPush();
    void CancelButtonPush();
    void CloseButtonPush();
    void RetryButtonPush();

    // Title buttons on or off together; a game whose scene this build does not have stays off.
    void SetTitleButtonsInteractable(bool on);

    void Start() override;

private:
    Routine<> StartTitle();
    Routine<> TitleGlowAnimation();
    Routine<> ShowDaylyEventWindow();
    Routine<> GetDaylyEvent(bool retry);
    void StartGame(SceneType scene);
    void CloseResetWindow();

    Sequence glow_;
};

}  // namespace medal
