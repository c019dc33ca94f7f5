/*
 * Uploads one game result and shows its progress in a small window. StartUploadData signs in, gets
 * the date, compares with the stored entry through CheckMyData and writes only a better score. It
 * ends in UploadCompleted, which closes the window by itself, or in UploadFailed, which waits for
 * retry or cancel. uploadFlg stays true through all of this until EndUploadData has finished,
 * because the game's director waits on it.
 */
#include "online/RankingUploader.h"

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "core/TimeManager.h"
#include "online/RankingName.h"
#include "platform/GameObject.h"
#include "platform/cloud/CloudCall.h"
#include "platform/cloud/CloudService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {

namespace {

constexpr const char* kUploading = "ランキングデータを\nアップロード中...";
constexpr const char* kCompleted = "アップロードが完了しました。";
constexpr const char* kTimeFailed = "日時取得に失敗しました。\n通信環境が良いところで\nもう一度お試し下さい。";
constexpr const char* kFailed = "通信に失敗しました。\n通信環境が良いところで\nもう一度お試し下さい。";

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::I()) sound->SE_Play(SE_Code::ボタン, 1.0f);
}

}  // namespace

void RankingUploader::Awake() { CloudService::Current().Connect(); }

std::string RankingUploader::RankingPath(RankingType type, int year, int month) {
    return "_" + std::to_string(year) + "_" + std::to_string(month) + "_/" + RankingTypeName(type);
}

Routine<> RankingUploader::StartUploadData() {
    uploadFlg = true;
    // A retry comes through here too, so the error text of the last attempt is hidden again.
    messageText->SetEnabled(true);
    errorMessageText->SetEnabled(false);
    messageText->SetText(kUploading);
    mainWindow->Restart(WindowAnimation::kShow);
    co_await Wait(1.0f);

    if (!co_await SignIn(stepTimeoutSeconds)) co_return UploadFailed(ResultType::Failed);
    TimeManager* time = TimeManager::I();
    if (!time || !co_await time->GetTime()) co_return UploadFailed(ResultType::TimeFailed);

    // Must be set before CheckMyData, which reads the player's entry below this path.
    rankingRef = RankingPath(rankingType, time->year(), time->month());
    const RankingScore score = scoreSource ? scoreSource() : RankingScore{};
    const MyDataInfo info = co_await CheckMyData(score);
    // The stored entry is at least as good, so nothing is written and the player still sees the
    // upload as completed.
    if (info == MyDataInfo::LowScore) co_return UploadCompleted();
    if (info == MyDataInfo::Failed) co_return UploadFailed(ResultType::Failed);

    CloudService& cloud = CloudService::Current();
    const auto uid = cloud.CurrentUserId();
    if (!uid) co_return UploadFailed(ResultType::Failed);
    const std::string name = SaveLoad::I() ? SaveLoad::I()->mydata.userName : std::string();
    const nlohmann::json entry = {
        {"name", RankingName::Clean(name)},
        {"id", *uid},
        {"timeDate", std::to_string(time->month()) + "/" + std::to_string(time->day())},
        {"win", score.win},
        {"bet", score.bet},
        {"odds", score.odds}};
    auto write = CloudCall::Make();
    // Names only this player's id under the month's node, so the entries of other players stay as
    // they are.
    cloud.UpdateChildren(rankingRef, {{*uid, entry}}, CloudCall::OnWrite(write));
    const bool answered = co_await AwaitCloudCall(write, stepTimeoutSeconds);
    if (answered && write->result.completed()) co_return UploadCompleted();
    UploadFailed(ResultType::Failed);
}

Routine<bool> RankingUploader::SignIn(float timeoutSeconds) {
    CloudService& cloud = CloudService::Current();
    // An existing sign-in is reused without a request.
    if (cloud.CurrentUserId()) co_return true;
    auto signIn = CloudCall::Make();
    cloud.SignInAnonymously(CloudCall::OnWrite(signIn));
    const bool answered = co_await AwaitCloudCall(signIn, timeoutSeconds);
    // The result is looked at only if an answer came in time, and even a completed sign-in counts
    // only once there is a user id.
    co_return answered && signIn->result.completed() && cloud.CurrentUserId().has_value();
}

Routine<MyDataInfo> RankingUploader::CheckMyData(const RankingScore& score) {
    CloudService& cloud = CloudService::Current();
    const auto uid = cloud.CurrentUserId();
    if (!uid) co_return MyDataInfo::Failed;
    auto read = CloudCall::Make();
    cloud.GetValue(rankingRef + "/" + *uid, CloudCall::OnRead(read));
    if (!co_await AwaitCloudCall(read, stepTimeoutSeconds) || !read->result.completed()) {
        co_return MyDataInfo::Failed;
    }
    // An entry without readable odds counts as no entry and will be replaced.
    const auto stored = read->snapshot.Child("odds").AsFloat();
    if (!stored) co_return MyDataInfo::NoData;
    // Only a strictly higher score replaces the entry: stored 2.0 against a new 2.0 is LowScore,
    // so the earlier one stays.
    co_return *stored < score.odds ? MyDataInfo::HighScore : MyDataInfo::LowScore;
}

Routine<> RankingUploader::EndUploadData(float waitTime) {
    co_await Wait(waitTime);
    mainWindow->Restart(WindowAnimation::kClose);
    // Leaves time for the closing clip before the flag releases the waiting director. After a
    // completed upload this makes about four seconds in all: two to read the message and two to
    // close.
    co_await Wait(2.0f);
    uploadFlg = false;
}

void RankingUploader::UploadCompleted() {
    messageText->SetText(kCompleted);
    StartRoutine(EndUploadData(2.0f));
}

// Leaves uploadFlg set, so the game keeps waiting until the player cancels or a retry gets
// through.
void RankingUploader::UploadFailed(ResultType type) {
    messageText->SetEnabled(false);
    errorMessageText->SetEnabled(true);
    errorMessageText->SetText(type == ResultType::TimeFailed ? kTimeFailed : kFailed);
    ShowButtons(true);
}

void RankingUploader::RetryButtonPush() {
    // Hidden before the routine starts, so one press cannot start two uploads.
    ShowButtons(false);
    StartRoutine(StartUploadData());
    PlayButtonSound();
}

void RankingUploader::CancelButtonPush() {
    ShowButtons(false);
    // No message to read here, so the window closes without the first wait.
    StartRoutine(EndUploadData(0.0f));
    PlayButtonSound();
}

void RankingUploader::ShowButtons(bool shown) {
    for (Button* button : {retryButton, cancelButton}) {
        button->gameObject().SetActive(shown);
        button->interactable = shown;
    }
}

}  // namespace medal
