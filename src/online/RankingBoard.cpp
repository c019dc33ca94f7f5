/*
 * Shows one game's monthly ranking in a window and drives it through download, result and retry.
 * ShowWindow plays the opening clip, whose end calls ShowWindowCompleted; that starts
 * DownLoadRankingData, which ends in DownLoadCompleted or DownLoadFailed. Retry and the month
 * button enter again at ShowWindowCompleted, after switching the buttons off so that a second
 * press cannot start another download. The six lists run in parallel: one index is one entry in
 * each of them.
 */
#include "online/RankingBoard.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "online/RankingUploader.h"
#include "platform/GameObject.h"
#include "platform/cloud/CloudCall.h"
#include "platform/cloud/CloudService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

namespace {

constexpr const char* kThisMonth = "今月";
constexpr const char* kLastMonth = "先月";
constexpr const char* kDownloading = "ランキングデータを取得中...";
constexpr const char* kTimeFailed = "日時取得に失敗しました。\n通信環境の良いところで\nもう一度お試し下さい。";
constexpr const char* kFailed = "データ取得に失敗しました。\n通信環境の良いところで\nもう一度お試し下さい。";
constexpr const char* kNoEntry = "-----";
constexpr const char* kNoEntryShort = "---";
constexpr Color kOwnRow{0.8f, 0.8f, 0.0f, 1.0f};
constexpr Color kOtherRow{0.2f, 0.2f, 0.2f, 1.0f};
constexpr float kMonthButtonDelaySeconds = 3.0f;

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::I()) sound->SE_Play(SE_Code::ボタン, 1.0f);
}

// The fewest decimals that read back as `value`, as "{0}" writes a number (30 as "30").
std::string Shortest(float value) {
    char text[64];
    // Tries 0, 1, 2... decimals: 2.5 prints as "2", which does not read back, then as "2.5", which
    // does. If none matches, the text with nine decimals stands. The longest float needs 50
    // characters, so the buffer holds it.
    for (int decimals = 0; decimals <= 9; ++decimals) {
        std::snprintf(text, sizeof text, "%.*f", decimals, static_cast<double>(value));
        if (std::strtof(text, nullptr) == value) break;
    }
    return text;
}

}  // namespace

std::pair<int, int> RankingBoard::MonthShown(MonthType monthType, int year, int month) {
    if (monthType == MonthType::ThisMonth) return {year, month};
    // January steps back into the previous year: 2024/1 gives 2023/12.
    return month == 1 ? std::pair{year - 1, 12} : std::pair{year, month - 1};
}

std::string RankingBoard::OddsText(RankingType type, float odds) {
    // This game's multiplier is shown exactly, the others rounded to one decimal: 2.46 becomes
    // "x2.46" here and "x2.5" below.
    if (type == RankingType::OVERCOMEGAME) return "x" + Shortest(odds);
    char text[32];
    std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(odds));
    return text;
}

void RankingBoard::ShowWindow() {
    // Each opening starts from this month, whatever was shown last. The download waits for the end
    // of the clip.
    monthType = MonthType::ThisMonth;
    SetMonthLabel();
    filterImage->SetEnabled(true);
    messageText->SetText("");
    mainWindow->Restart(WindowAnimation::kShow);
    PlayButtonSound();
}

void RankingBoard::ShowWindowCompleted() {
    // Also the entry point for retry and month changes, so the rows of the previous download are
    // hidden and scrolling is stopped before the new one begins.
    scrollRect->SetEnabled(false);
    maskGroup->alpha = 0.0f;
    messageText->SetText(kDownloading);
    StartRoutine(DownLoadRankingData());
}

void RankingBoard::CloseWindowCompleted() {
    filterImage->SetEnabled(false);
    maskGroup->alpha = 0.0f;
}

// Signs in, gets the network date, then reads the month's entries. Each failing step leaves
// through DownLoadFailed, so the player gets the retry button back; only a failed date has its own
// message.
Routine<> RankingBoard::DownLoadRankingData() {
    if (!co_await RankingUploader::SignIn(stepTimeoutSeconds)) co_return DownLoadFailed(ResultType::Failed);
    TimeManager* time = TimeManager::I();
    if (!time || !co_await time->GetTime()) co_return DownLoadFailed(ResultType::TimeFailed);

    // All six lists are emptied together, and only once sign-in and date have succeeded; an
    // earlier failure leaves the old entries in place behind the hidden rows.
    for (auto* list : {&idList, &nameList, &timeDateList}) list->clear();
    winList.clear();
    betList.clear();
    oddsList.clear();
    const auto [year, month] = MonthShown(monthType, time->year(), time->month());
    auto read = CloudCall::Make();
    CloudService::Current().QueryLast(RankingUploader::RankingPath(type, year, month), "odds", kRows,
                                      CloudCall::OnRead(read));
    // Fails both when no answer came in time and when the answer was a fault.
    if (!co_await AwaitCloudCall(read, stepTimeoutSeconds) || !read->result.completed()) {
        co_return DownLoadFailed(ResultType::Failed);
    }
    // Ascending from the service; each goes in front, so the lists end best first.
    for (const DataSnapshot& child : read->snapshot.children()) {
        // Missing or mistyped fields get a default instead of being skipped, which keeps the six
        // lists equally long.
        winList.insert(winList.begin(), child.Child("win").AsInt64().value_or(0));
        betList.insert(betList.begin(), child.Child("bet").AsInt64().value_or(0));
        oddsList.insert(oddsList.begin(), child.Child("odds").AsFloat().value_or(0.0f));
        idList.insert(idList.begin(), child.Child("id").AsString().value_or(""));
        nameList.insert(nameList.begin(), child.Child("name").AsString().value_or(""));
        timeDateList.insert(timeDateList.begin(), child.Child("timeDate").AsString().value_or(""));
    }
    DownLoadCompleted();
}

void RankingBoard::DownLoadCompleted() {
    scrollRect->SetEnabled(true);
    closeButton->interactable = true;
    maskGroup->alpha = 1.0f;
    messageText->SetText("");
    // The board is passed as a parameter, not captured: a coroutine copies its parameters into its
    // frame, while captures would die with this temporary lambda at the end of the statement. The
    // handle is kept so that closing can stop the timer.
    monthButtonTimer_ = StartRoutine([](RankingBoard* board) -> Routine<> {
        co_await Wait(kMonthButtonDelaySeconds);
        board->MonthButtonEnabled();
    }(this));
    const auto self = CloudService::Current().CurrentUserId();
    // With 12 entries, rows 0 to 11 are filled and the other rows get dashes, which also
    // overwrites what a longer list left there.
    const std::size_t shown = std::min(idList.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        if (i >= shown) {
            row.back->color = kOtherRow;
            for (Text* text : {row.name, row.odds, row.win}) text->SetText(kNoEntry);
            for (Text* text : {row.date, row.bet}) text->SetText(kNoEntryShort);
            continue;
        }
        // Without a signed-in user no row is lit.
        row.back->color = self && idList[i] == *self ? kOwnRow : kOtherRow;
        row.name->SetText(nameList[i]);
        row.odds->SetText(OddsText(type, oddsList[i]));
        row.win->SetText(std::to_string(winList[i]) + "<size=50%>WIN</size>");
        row.date->SetText(timeDateList[i]);
        row.bet->SetText(std::to_string(betList[i]) + "<size=75%>BET</size>");
    }
}

void RankingBoard::DownLoadFailed(ResultType failure) {
    messageText->SetText(failure == ResultType::TimeFailed ? kTimeFailed : kFailed);
    // Unlike after a successful download, the month button comes back at once, without the delay.
    SetButtons(true);
    retryButton->gameObject().SetActive(true);
}

void RankingBoard::RetryButtonPush() {
    SetButtons(false);
    retryButton->gameObject().SetActive(false);
    ShowWindowCompleted();
    PlayButtonSound();
}

void RankingBoard::MonthButtonPush() {
    monthType = monthType == MonthType::ThisMonth ? MonthType::LastMonth : MonthType::ThisMonth;
    SetButtons(false);
    retryButton->gameObject().SetActive(false);
    SetMonthLabel();
    ShowWindowCompleted();
    PlayButtonSound();
}

void RankingBoard::CloseButtonPush() {
    scrollRect->SetEnabled(false);
    SetButtons(false);
    retryButton->gameObject().SetActive(false);
    // Otherwise the timer could switch the month button on again while the window is closing.
    StopRoutine(monthButtonTimer_);
    mainWindow->Restart(WindowAnimation::kClose);
    PlayButtonSound();
}

void RankingBoard::MonthButtonEnabled() { monthButton->interactable = true; }

void RankingBoard::RankTextUpdate() {
    // A rank depends only on the row's position, so downloads leave these texts alone.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t rank = i + 1;
        const char* suffix = rank == 1 ? "st" : rank == 2 ? "nd" : rank == 3 ? "rd" : "th";
        rows[i].rank->SetText(std::to_string(rank) + "<size=75%>" + suffix + "</size>");
    }
}

void RankingBoard::SetMonthLabel() {
    monthButtonText->SetText(monthType == MonthType::LastMonth ? kLastMonth : kThisMonth);
}

void RankingBoard::SetButtons(bool interactable) {
    closeButton->interactable = interactable;
    monthButton->interactable = interactable;
}

}  // namespace medal
