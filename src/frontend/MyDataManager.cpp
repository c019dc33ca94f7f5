/*
 * Turns a MyData record into pairs of path and text, and writes them into the texts under the
 * scroll content whenever the window opens. Rows needs no window, so the menu builder uses the
 * same list to name the row objects. Scrolling and the close button stay off while the window
 * tween runs: the opening callback switches them on, and closing switches them off before its
 * tween starts.
 */
#include "frontend/MyDataManager.h"

#include <cstdio>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "frontend/WindowTween.h"
#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {
constexpr const char* kNoName = "未設定";

std::string Count(int value, const char* suffix) { return std::to_string(value) + suffix; }
}  // namespace

// For 3725 the hours are 1, the minutes 62 - 60 = 2 and the seconds 5. The widths are minimums, so
// 1000 hours simply takes four digits.
std::string MyDataManager::PlayTimeText(int playTime) {
    const int hours = playTime / 3600;
    const int minutes = playTime / 60 - hours * 60;
    const int seconds = playTime % 60;
    char text[64];
    std::snprintf(text, sizeof text, "%03d時間 %02d分 %02d秒", hours, minutes, seconds);
    return text;
}

// The paths must match objects under the content, because ShowMyDataWindow uses the result of Find
// unchecked. The name row has no number, so from there on list index and node number differ by
// one: "Node (2)" is at index 3.
std::vector<MyDataManager::Row> MyDataManager::Rows(const MyData& d) {
    return {
        {"Node (0)/ValueText", PlayTimeText(d.playTime)},
        {"Node (1)/ValueText", Count(d.haveMedal, "枚")},
        {"Node (Name)/ValueText", d.userName.empty() ? std::string(kNoName) : d.userName},
        {"Node (2)/ValueText", Count(d.goldJP_Count, "回")},
        {"Node (3)/ValueText", Count(d.goldJP_Max, "枚")},
        {"Node (4)/ValueText", Count(d.silverJP_Count, "回")},
        {"Node (5)/ValueText", Count(d.silverJP_Max, "枚")},
        {"Node (6)/ValueText", Count(d.superJP_Count, "回")},
        {"Node (7)/ValueText", Count(d.superJP_Max, "枚")},
        {"Node (8)/ValueText", Count(d.premiumJP_Count, "回")},
        {"Node (9)/ValueText", Count(d.premiumJP_Max, "枚")},
        {"Node (10)/ValueText", Count(d.feverMax, "枚")},
        {"Node (11)/ValueText", Count(d.strikeGameMax, "枚")},
        {"Node (12)/ValueText", Count(d.betGameMax, "枚")},
        {"Node (13)/ValueText", Count(d.rushChanceMax, "連チャン")},
        {"Node (14)/ValueText", Count(d.freeSpinCount, "回")},
        {"Node (15)/ValueText", Count(d.videoSlotTotalMax, "枚")},
        {"Node (16)/ValueText", Count(d.videoSlotSingleMax, "枚")},
    };
}

void MyDataManager::ShowMyDataWindow() {
    filterImage->SetEnabled(true);
    closeButton->interactable = false;
    scrollRect->SetEnabled(false);
    WindowTween::Open(*windowRectTF, true, [this] {
        scrollRect->SetEnabled(true);
        closeButton->interactable = true;
    });
    // The texts are a snapshot taken at opening; later changes to the record show at the next
    // opening.
    for (const Row& row : Rows(SaveLoad::I()->mydata)) {
        GameObject* text = contentRectTF->gameObject().Find(row.path);
        text->GetComponent<Text>()->SetText(row.value);
    }
}

void MyDataManager::CloseButtonPush() {
    scrollRect->SetEnabled(false);
    closeButton->interactable = false;
    // The window and the dimmer are switched off in the callback, so both stay in view until the
    // closing tween ends.
    WindowTween::Close(*windowRectTF, true, [this] {
        windowRectTF->SetActive(false);
        filterImage->SetEnabled(false);
    });
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

}  // namespace medal
