/*
 * Keeps the option controls, OptionData and the running game in step. A routine begun in Start
 * waits for the load, corrects the values and sets the controls; after that Update polls the
 * chosen item while optionFlag is set, and SliderValueChange writes, applies and labels it.
 * ControlValue and WriteOption convert in opposite directions and have to be changed together.
 * ShowOptionWindow notes the edge angle and pusher rate, and CloseButtonPush compares against them
 * to decide between saving at once and asking first. Unlocks and jackpot resets share a second
 * confirmation, told apart by windowType.
 */
#include "frontend/OptionManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/FadeManager.h"
#include "core/MaterialManager.h"
#include "core/PusherTable.h"
#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/WindowTween.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace medal {

namespace {

// The items, by number: the slider of each writes one option.
enum Item : int {
    // These numbers also index sliders, valueTexts and itemAnchorObjs, and the item table of the
    // menu builder, so renumbering one means reordering the others.
    BgmVolume = 0,
    SeVolume = 1,
    MedalDesign = 2,
    // Gold, silver and super must stay consecutive: ChangeJP_ValueButtonPush reaches them as
    // GoldInit + type.
    GoldInit = 3,
    SilverInit = 4,
    SuperInit = 5,
    PremiumInit = 6,
    EdgeAngle = 7,
    PayoutSpeed = 8,
    FieldFrameColor = 9,
    MedalFrameColor = 10,
    BallColor = 11,
    GameSpeed = 12,
    FrameRate = 13,
    GameRate = 14,
};

// Label colours of the edge angle and the pusher rate: white while the value equals the one noted
// at opening, yellow while it differs.
constexpr Color kUnchanged{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kChanged{1.0f, 0.92f, 0.016f, 1.0f};

// Nearest integer, halves to the even one.
int Round(float v) { return static_cast<int>(std::nearbyint(v)); }

// The shortest decimal that reads back as the value: 1.5, 0.1, 2.
std::string Decimal(float v) {
    char text[32];
    // %g prints at most six significant digits and drops trailing zeros, which hides the error of
    // the float: 0.1f widens to about 0.1000000015 and still prints as 0.1.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

// Options is deduced as OptionData or const OptionData, so one switch serves both WriteOption,
// which assigns through the reference, and ValueLabel, which just reads. A number other than the
// first three gives the premium value.
template <class Options>
auto& JackpotStart(int no, Options& d) {
    switch (no) {
        case GoldInit: return d.goldJP_InitValue;
        case SilverInit: return d.silverJP_InitValue;
        case SuperInit: return d.superJP_InitValue;
        default: return d.premiumJP_InitValue;
    }
}

void PlayButton() { SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f); }

}  // namespace

// Speed, frame rate and pusher rate get a lower bound here and no upper one: a stored frame rate
// of 0 becomes 15, while 240 is left alone.
void OptionManager::ApplyFloors(OptionData& d) {
    d.gameSpeed = std::max(d.gameSpeed, MIN_GAME_SPEED);
    d.frameRate = std::max(d.frameRate, MIN_FRAME_RATE);
    d.pusherGameRate = std::max(d.pusherGameRate, MIN_GAME_RATE);
    for (float* unit : {&d.bgmVolume, &d.seVolume, &d.voiceVolume, &d.fieldFrameColor, &d.medalFrameColor,
                        &d.ballColor}) {
        *unit = std::clamp(*unit, 0.0f, 1.0f);
    }
}

// The integer divisions drop the remainder, so a jackpot start of 1550 stands at 15, just as 1500
// does. That is why SliderValueChange compares positions before it writes.
float OptionManager::ControlValue(int no, const OptionData& d) {
    switch (no) {
        case BgmVolume: return d.bgmVolume;
        case SeVolume: return d.seVolume;
        case MedalDesign: return static_cast<float>(d.medalDesign);
        case GoldInit: return static_cast<float>(d.goldJP_InitValue / 100);
        case SilverInit: return static_cast<float>(d.silverJP_InitValue / 100);
        case SuperInit: return static_cast<float>(d.superJP_InitValue / 100);
        case PremiumInit: return static_cast<float>(d.premiumJP_InitValue / 100);
        case EdgeAngle: return static_cast<float>(d.edgeAngle / 5);
        // The slider runs against the stored wait: 0.2 s stands at the left end (0) and 0.05 s at
        // the right end (1), so further right pays out faster.
        case PayoutSpeed: return (0.2f - d.jpPayoutSpeed) / 0.15f;
        case FieldFrameColor: return d.fieldFrameColor;
        case MedalFrameColor: return d.medalFrameColor;
        case BallColor: return d.ballColor;
        case GameSpeed: return d.gameSpeed * 10.0f;
        case FrameRate: return static_cast<float>(d.frameRate / 15);
        default: return static_cast<float>(d.pusherGameRate);
    }
}

// The opposite of ControlValue: a control of 15 stores a jackpot start of 1500, and 5 stores an
// edge angle of 25. Speed, frame rate and pusher rate are held to their floors here too, so a
// slider cannot go below what ApplyFloors allows.
void OptionManager::WriteOption(int no, float c, OptionData& d) {
    switch (no) {
        case BgmVolume: d.bgmVolume = c; break;
        case SeVolume: d.seVolume = c; break;
        // This item has no slider; SliderValueChange stores the design from the toggles.
        case MedalDesign: break;
        case GoldInit:
        case SilverInit:
        case SuperInit:
        case PremiumInit: JackpotStart(no, d) = Round(c * 100.0f); break;
        case EdgeAngle: d.edgeAngle = Round(c * 5.0f); break;
        case PayoutSpeed: d.jpPayoutSpeed = 0.2f - 0.15f * c; break;
        case FieldFrameColor: d.fieldFrameColor = c; break;
        case MedalFrameColor: d.medalFrameColor = c; break;
        case BallColor: d.ballColor = c; break;
        case GameSpeed: d.gameSpeed = std::max(c / 10.0f, MIN_GAME_SPEED); break;
        // A control of 2 gives 30 frames per second and 4 gives 60; anything under 1 ends at the
        // floor of 15.
        case FrameRate: d.frameRate = std::max(static_cast<int>(c) * 15, MIN_FRAME_RATE); break;
        default: d.pusherGameRate = std::max(static_cast<int>(c), MIN_GAME_RATE); break;
    }
}

// Whether the result is empty matters beyond the text: BuildItemPage creates a value text just for
// items that return something, so a new case here also gives that page a label.
std::string OptionManager::ValueLabel(int no, const OptionData& d) {
    switch (no) {
        case GoldInit:
        case SilverInit:
        case SuperInit:
        case PremiumInit: return std::to_string(JackpotStart(no, d)) + "枚";
        case EdgeAngle: return std::to_string(d.edgeAngle) + "度";
        case GameSpeed: return Decimal(d.gameSpeed) + "倍";
        case FrameRate: return std::to_string(d.frameRate) + "FPS";
        case GameRate: return std::to_string(d.pusherGameRate) + "倍";
        default: return {};
    }
}

// Position 4 gives 0.4 + 0.6 = 1 and position 6 gives 1.2; over the slider's 0 to 8 the factor
// runs from 0.6 to 1.4.
std::string OptionManager::SlotProbabilityLabel(float control) {
    return "スロット当選確率" + Decimal(control * 0.1f + 0.6f) + "倍";
}

void OptionManager::Start() { StartRoutine(ApplyWhenLoaded()); }

Routine<> OptionManager::ApplyWhenLoaded() {
    SaveLoad* save = SaveLoad::I();
    // The stored options count as present once loadFlag is up. Reading them earlier would set the
    // controls and the game from values the load has yet to replace.
    co_await WaitUntil([save] { return save->optionData.loadFlag; });
    OptionData& options = save->optionData;
    // The floors come first, because the controls, the time scale and the frame rate below are all
    // taken from the corrected values.
    ApplyFloors(options);
    SetControls();
    for (int i = 0; i < LOCK_COUNT; ++i) {
        // Index i is the place among the covers, not the item number; a cover whose flag is
        // already set is taken off for good.
        if (options.unlockFlag[static_cast<std::size_t>(i)]) lockObjects[static_cast<std::size_t>(i)]->SetActive(false);
    }
    jpPayoutWait = WaitSeconds(options.jpPayoutSpeed);
    Time::SetTimeScale(options.gameSpeed);
    ApplyFrameRate();
}

// Runs once, after the load. Sliders and value texts may be null, as for item 2, which has
// toggles; the toggles themselves and the probability text must exist.
void OptionManager::SetControls() {
    const OptionData& options = SaveLoad::I()->optionData;
    for (int no = 0; no < ITEM_COUNT; ++no) {
        if (Slider* slider = sliders[static_cast<std::size_t>(no)]) slider->SetValue(ControlValue(no, options), false);
    }
    for (std::size_t i = 0; i < toggles.size(); ++i) {
        toggles[i]->SetIsOn(static_cast<int>(i) == options.medalDesign, false);
    }
    // Until an item is chosen its label shows the stored value.
    for (int no = 0; no < ITEM_COUNT; ++no) {
        if (Text* label = valueTexts[static_cast<std::size_t>(no)]) label->SetText(ValueLabel(no, options));
    }
    // The label is computed from the slider position, not the angle: 20 degrees stands at 4 and
    // shows a factor of 1.
    slotProbabilityText->SetText(SlotProbabilityLabel(ControlValue(EdgeAngle, options)));
}

void OptionManager::ApplyFrameRate() const {
    Engine::current().targetFrameRate = SaveLoad::I()->optionData.frameRate;
}

// Just the chosen item is polled. optionFlag goes up when the opening tween has ended, so a window
// still growing writes nothing.
void OptionManager::Update() {
    if (optionFlag) SliderValueChange(item);
}

// Called each frame for the chosen item while the window is open, so whatever it calls has to bear
// being repeated with the same value.
void OptionManager::SliderValueChange(int no) {
    OptionData& options = SaveLoad::I()->optionData;
    MaterialManager& materials = *MaterialManager::I();
    if (no == MedalDesign) {
        for (std::size_t i = 0; i < toggles.size(); ++i) {
            if (!toggles[i]->isOn()) continue;
            // The texture is set when the design differs from the stored one, not again on each
            // frame that the same toggle stays on.
            if (options.medalDesign != static_cast<int>(i)) {
                options.medalDesign = static_cast<int>(i);
                materials.SetMedalTexture();
            }
            break;
        }
        return;
    }
    const float control = sliders[static_cast<std::size_t>(no)]->value();
    // Only a control the player moved writes: read back through the control, a stored 1550
    // would become 1500 and 0.05 s 0.049999997 just by choosing the item.
    if (control != ControlValue(no, options)) WriteOption(no, control, options);
    // The effects are applied from the stored option after the write, whether or not the control
    // moved. Items without a case, such as the game speed, are just stored here.
    switch (no) {
        case EdgeAngle: slotProbabilityText->SetText(SlotProbabilityLabel(control)); break;
        case FieldFrameColor: materials.SetFieldFrameColor(options.fieldFrameColor, 0.0f); break;
        case MedalFrameColor: materials.SetMedalFrameColor(options.medalFrameColor, 0.0f); break;
        case BallColor: materials.SetBallColor(options.ballColor); break;
        case FrameRate: ApplyFrameRate(); break;
        default: break;
    }
    if (Text* label = valueTexts[static_cast<std::size_t>(no)]) {
        label->SetText(ValueLabel(no, options));
        // Compared with the value noted at opening, so moving the slider back to where it was
        // turns the label white again.
        if (no == EdgeAngle) label->color = options.edgeAngle == beforeEdgeAngle ? kUnchanged : kChanged;
        if (no == GameRate) label->color = options.pusherGameRate == beforeGameRate ? kUnchanged : kChanged;
    }
}

// Covers the item buttons and the close button; sliders and toggles are not touched, and
// optionFlag decides whether their values are read.
void OptionManager::SetWindowButtonsInteractable(bool on) {
    for (Button* b : itemButtons) b->interactable = on;
    closeButton->interactable = on;
}

void OptionManager::ShowOptionWindow() {
    const OptionData& options = SaveLoad::I()->optionData;
    // Both values are noted before the player can change anything. They serve the label colours
    // and the question asked at closing, and stay the same until the next opening.
    beforeEdgeAngle = options.edgeAngle;
    beforeGameRate = options.pusherGameRate;
    filterImage->SetEnabled(true);
    SetWindowButtonsInteractable(false);
    WindowTween::Open(*windowRectTF, true, [this] {
        SetWindowButtonsInteractable(true);
        optionFlag = true;
    });
}

// Sets the item that Update polls and leaves just its page active, so the visible page and the
// polled control are the same one.
void OptionManager::ItemButtonPush(int no) {
    item = no;
    for (std::size_t i = 0; i < itemAnchorObjs.size(); ++i) itemAnchorObjs[i]->SetActive(static_cast<int>(i) == no);
    PlayButton();
}

// With edge angle and pusher rate as they were at opening, the window closes and the options are
// saved. Otherwise nothing is saved yet: the window stays open behind a confirmation, and
// ChangeEdgeOK_ButtonPush or ChangeEdgeCancelButtonPush goes on from there.
void OptionManager::CloseButtonPush() {
    PlayButton();
    SetWindowButtonsInteractable(false);
    SaveLoad& save = *SaveLoad::I();
    const OptionData& options = save.optionData;
    // The wait object holds its own duration, so it is made anew from the option; changing
    // jpPayoutSpeed alone would not reach it.
    jpPayoutWait = WaitSeconds(options.jpPayoutSpeed);
    const bool rateChanged = options.pusherGameRate != beforeGameRate;
    if (!rateChanged && options.edgeAngle == beforeEdgeAngle) {
        // optionFlag falls in the callback, so the chosen item is still polled until the closing
        // tween ends.
        WindowTween::Close(*windowRectTF, true, [this] {
            windowRectTF->SetActive(false);
            filterImage->SetEnabled(false);
            optionFlag = false;
        });
        save.OptionSave();
        return;
    }
    // If both were changed, the rate's message is the one shown; either way the same reset
    // follows.
    changeEdgeText->SetText(rateChanged ? RATE_CHANGED_MESSAGE : EDGE_CHANGED_MESSAGE);
    changeEdgeFilterImage->SetEnabled(true);
    edgeOkButton->interactable = false;
    edgeCancelButton->interactable = false;
    WindowTween::Open(*changeEdgeWindowRectTF, true, [this] {
        edgeOkButton->interactable = true;
        edgeCancelButton->interactable = true;
    });
}

// Accepts the change: shuts both windows, clears the pusher's progress and saves. The new angle
// and rate are already in OptionData, so nothing is copied here.
void OptionManager::ChangeEdgeOK_ButtonPush() {
    edgeOkButton->interactable = false;
    edgeCancelButton->interactable = false;
    filterImage->SetEnabled(false);
    changeEdgeFilterImage->SetEnabled(false);
    optionFlag = false;
    // Neither window goes through the closing tween, so activity and scale are both set by hand.
    for (GameObject* window : {windowRectTF, changeEdgeWindowRectTF}) {
        window->SetActive(false);
        window->transform().localScale = Vec3{0.0f};
    }

    SaveLoad& save = *SaveLoad::I();
    PusherData& pusher = save.pusherData;
    // Clears stocks, steps, gauge, payouts and flags of the running game. The jackpot values are
    // left out on purpose, as the message tells the player they are kept.
    pusher.slotStockList.clear();
    pusher.directJPC_List.clear();
    pusher.clunClosePockets.fill(false);
    pusher.clunStep = 0;
    pusher.pmcGauge = 0.0f;
    pusher.sjpStep = 0;
    pusher.medalPayout = 0;
    pusher.ballPayout = 0;
    pusher.feverFlag = false;
    pusher.jpFlag = false;

    FadeManager& fade = *FadeManager::I();
    if (fade.activeScene == SceneType::Pusher) {
        // The live table is emptied before AllSave, the counterpart of clearing the stored
        // positions in the other branch. The fade to the title comes after both saves.
        if (PusherTable* table = PusherTable::I()) table->ReturnToPools();
        save.AllSave();
        save.OptionSave();
        fade.StartFade(SceneType::Title, 0.0f, 0.0f, 1.0f, 1.0f);
    } else {
        // In this branch the positions to forget are the ones in the record, so the lists of
        // medals and balls are emptied there before saving.
        save.fieldData.m_pos.clear();
        save.fieldData.b_pos.clear();
        save.AllSave();
        // Saving all records from another scene leaves the pusher's out; the reset table would
        // come back from the old files at the next start.
        save.RecordSave(SaveLoad::PusherNo);
        save.RecordSave(SaveLoad::FieldNo);
        save.OptionSave();
    }
    PlayButton();
}

// Goes back to the option window without undoing anything: the changed values stay in OptionData
// and keep their yellow labels. The player can move them back, or press close again and get the
// same question.
void OptionManager::ChangeEdgeCancelButtonPush() {
    edgeOkButton->interactable = false;
    edgeCancelButton->interactable = false;
    WindowTween::Close(*changeEdgeWindowRectTF, true, [this] {
        changeEdgeWindowRectTF->SetActive(false);
        SetWindowButtonsInteractable(true);
        changeEdgeFilterImage->SetEnabled(false);
    });
    PlayButton();
}

// no is the place among the covers, 0 to 4, not the item number: 0 stands for the payout speed,
// which is item 8.
void OptionManager::UnlockButtonPush(int no) {
    unlockNo = no;
    unlockFilterImage->SetEnabled(true);
    windowType = WindowType::Unlock;
    unlockMessageText->SetText(UNLOCK_MESSAGE);
    OpenConfirmation(UNLOCK_COST);
    PlayButton();
}

// type is 0 for gold, 1 for silver and 2 for super. The price of a reset is the start value
// itself, so returning a jackpot to 1500 costs 1500 medals; it is kept in changeJP_Value for
// OK_ButtonPush.
void OptionManager::ChangeJP_ValueButtonPush(int type) {
    changeJP_Type = type;
    windowType = WindowType::JP_Init;
    OptionData& options = SaveLoad::I()->optionData;
    changeJP_Value = JackpotStart(GoldInit + type, options);
    unlockMessageText->SetText("メダルを" + std::to_string(changeJP_Value) + "枚消費して\n今すぐ初期化しますか?");
    unlockFilterImage->SetEnabled(true);
    OpenConfirmation(changeJP_Value);
    PlayButton();
}

// Shared by unlocks and jackpot resets. The wallet is looked at when the opening tween ends, so OK
// comes alive just for a player who holds the cost by then, while cancel comes alive regardless.
void OptionManager::OpenConfirmation(int cost) {
    unlockOkButton->interactable = false;
    unlockCancelButton->interactable = false;
    WindowTween::Open(*unlockWindowRectTF, true, [this, cost] {
        unlockOkButton->interactable = SaveLoad::I()->mydata.HaveMedal() >= cost;
        unlockCancelButton->interactable = true;
    });
}

// Carries out what windowType says was asked. Both buttons go off before anything is paid, so a
// second press during the closing tween does not pay twice.
void OptionManager::OK_ButtonPush() {
    unlockOkButton->interactable = false;
    unlockCancelButton->interactable = false;
    SaveLoad& save = *SaveLoad::I();
    const int cost = windowType == WindowType::JP_Init ? changeJP_Value : UNLOCK_COST;
    // The OK button came alive only with enough medals; a wallet that cannot pay buys nothing.
    if (!save.wallet.CanPay(cost)) {
        CloseConfirmation(false);
        return;
    }
    if (windowType == WindowType::JP_Init) {
        PusherData& pusher = save.pusherData;
        const OptionData& options = save.optionData;
        // A reference into the record, so the assignment below changes the stored jackpot. Both
        // choices must keep the same order of types.
        int& jackpot = changeJP_Type == 0 ? pusher.goldJP : changeJP_Type == 1 ? pusher.silverJP : pusher.superJP;
        jackpot = changeJP_Type == 0 ? options.goldJP_InitValue
                  : changeJP_Type == 1 ? options.silverJP_InitValue
                                       : options.superJP_InitValue;
        // Paid after the jackpot is set and before AllSave, so the save sees both changes.
        save.wallet.Pay(WalletReason::JackpotReset, changeJP_Value);
        save.AllSave();
        // Outside the pusher scene AllSave leaves the pusher's record out; the jackpot just paid
        // for is written with it here.
        if (FadeManager::I()->activeScene != SceneType::Pusher) save.RecordSave(SaveLoad::PusherNo);
        CloseConfirmation(false);
    } else {
        save.optionData.unlockFlag[static_cast<std::size_t>(unlockNo)] = true;
        save.wallet.Pay(WalletReason::Unlock, UNLOCK_COST);
        save.AllSave();
        // The flag is written with the medals it cost, so that closing the app before the option
        // window closes cannot take a paid unlock away.
        save.OptionSave();
        CloseConfirmation(true);
    }
    SoundManager::I()->SE_Play(SE_Code::購入, 1.0f);
}

void OptionManager::CancelButtonPush() {
    unlockOkButton->interactable = false;
    unlockCancelButton->interactable = false;
    CloseConfirmation(false);
    PlayButton();
}

// Closes the shared confirmation; unlocked is true just after a paid unlock, and then the cover
// goes away with the window.
void OptionManager::CloseConfirmation(bool unlocked) {
    // The number is copied now because the callback runs later, when unlockNo may already belong
    // to another cover.
    const int no = unlockNo;
    WindowTween::Close(*unlockWindowRectTF, true, [this, unlocked, no] {
        if (unlocked) lockObjects[static_cast<std::size_t>(no)]->SetActive(false);
        unlockFilterImage->SetEnabled(false);
        unlockWindowRectTF->SetActive(false);
    });
}

}  // namespace medal
