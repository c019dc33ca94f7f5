#pragma once
#include <array>

#include "platform/Routine.h"
#include "platform/Singleton.h"

namespace medal {

class Button;
class Image;
class Text;
class Toggle;
class Transform;

// The auto-entry settings window and its state: when switched on, the launcher fires a burst of
// entryValue medals once per shelf stroke, spread evenly or at random.
class AutoEntry : public Singleton<AutoEntry> {
public:
    enum class EntryType { Equally = 0, Random = 1 };
    static constexpr int MIN_VALUE = 2;
    static constexpr int MAX_VALUE = 10;
    static constexpr float OFF_KNOB_X = -50.0f;
    static constexpr float ON_KNOB_X = 50.0f;

    std::array<Toggle*, 2> entryTypeToggles{};  // in the order of EntryType
    Image* switchImage = nullptr;               // the knob of the on/off switch
    Image* filterImage = nullptr;               // dims the screen behind the window
    Button* switchButton = nullptr;
    Button* closeButton = nullptr;
    Transform* windowRectTF = nullptr;
    Text* entryValueText = nullptr;
    WaitSeconds entryWait{0.0f};  // between the medals of a burst: 1 / entryValue s
    EntryType entryType = EntryType::Equally;
    int entryValue = 6;
    bool entryOptionFlag = false;  // the window is open
    bool autoEntryFlag = false;    // auto entry is switched on

    void AutoEntryButtonPush();
    void CloseButtonPush();
    void SwitchButtonPush();
    void ValueUpButtonPush();
    void ValueDownButtonPush();

    void Start() override;
    void Update() override;

private:
    void ShowSwitch();
    void ShowValue();
};

}  // namespace medal
