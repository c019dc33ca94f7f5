#include "core/SaveLoad.h"

#include <utility>

#include "core/FadeManager.h"
#include "core/SoundManager.h"
#include "core/records/RecordJson.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {

// What each record is called in the corrupt-file window, by record number.
constexpr std::array<std::string_view, SaveLoad::RECORD_COUNT> kRecordTitles = {
    "プッシャーゲームデータ", "マイデータ",         "フィールドデータ",    "オプションデータ",
    "ストライクデータ",       "オーバーカムデータ", "ビデオスロットデータ",
};

// Calls fn(record, fileName) for record number `no`.
template <class Owner, class Fn>
void WithRecord(Owner& s, int no, Fn&& fn) {
    switch (no) {
        case SaveLoad::PusherNo: fn(s.pusherData, SaveLoad::PUSHER_DATA); break;
        case SaveLoad::MyDataNo: fn(s.mydata, SaveLoad::MY_DATA); break;
        case SaveLoad::FieldNo: fn(s.fieldData, SaveLoad::FIELD_DATA); break;
        case SaveLoad::OptionNo: fn(s.optionData, SaveLoad::OPTION_DATA); break;
        case SaveLoad::StrikeNo: fn(s.strikeData, SaveLoad::STRIKE_DATA); break;
        case SaveLoad::OvercomeNo: fn(s.overcomeData, SaveLoad::OVERCOME_DATA); break;
        case SaveLoad::VideoSlotNo: fn(s.videoSlotData, SaveLoad::VIDEOSLOT_DATA); break;
        default: break;
    }
}

}  // namespace

std::string SaveLoad::ErrorMessage(int no) {
    if (no < 0 || no >= RECORD_COUNT) return {};
    std::string message(kRecordTitles[static_cast<std::size_t>(no)]);
    message +=
        "の読み込みに\n失敗しました。\nファイルが壊れている可能性があります。\n"
        "このままゲームを始めますか?\n<color=red>※データは初期状態になります</color>";
    return message;
}

SaveLoad::SaveLoad(std::filesystem::path saveFolder)
    : store_(saveFolder.empty() ? SaveStore::DefaultFolder() : std::move(saveFolder)),
      settings_(store_) {}

void SaveLoad::Awake() {
    Transform* root = &transform();
    while (root->parent()) root = root->parent();
    Engine::current().scenes().KeepAcrossLoads(root->gameObject());
    // A damaged settings file leaves no backup of the medal count; a fresh start then has 0.
    (void)settings_.Load();
    StartRoutine(LoadFile());
    StartRoutine(PlayTime());
}

void SaveLoad::Start() {
    tamperDetector_.Start([this] { OnTampered(); });
}

void SaveLoad::OnApplicationFocus(bool focus) {
    if (!focus) AllSave();
}

bool SaveLoad::RecordLoaded(int no) const {
    bool loaded = false;
    WithRecord(*this, no, [&](const auto& record, std::string_view) { loaded = record.loadFlag; });
    return loaded;
}

bool SaveLoad::LoadRecord(int no) {
    bool usable = false;
    WithRecord(*this, no, [&](auto& record, std::string_view name) {
        if (!store_.Exists(name)) {
            record.loadFlag = true;
            usable = true;
            return;
        }
        std::string text;
        usable = store_.Load(name, text).ok() && ReadRecord(record, text).ok();
    });
    return usable;
}

void SaveLoad::ShowError(int no) {
    errorText->SetText(ErrorMessage(no));
    errorWindowRectTF->SetActive(true);
    errorDataNo = no;
}

Routine<> SaveLoad::LoadFile() {
    for (int no = 0; no < RECORD_COUNT; ++no) {
        if (!LoadRecord(no)) ShowError(no);
        // What the player file holds (or the fresh default) is the count the ledger starts from;
        // a restore from the backup after a damaged file is then a change like any other.
        if (no == MyDataNo) wallet.Open();
        co_await WaitUntil(
            [this, no] { return RecordLoaded(no) && !errorWindowRectTF->activeSelf(); });
    }
    allLoadFlag = true;
}

Routine<> SaveLoad::PlayTime() {
    const WaitSecondsRealtime oneSecond(1.0f);
    for (;;) {
        co_await oneSecond;
        // Compared before adding, so a stored value at the int limit cannot overflow.
        mydata.playTime =
            mydata.playTime >= MyData::MAX_PLAY_TIME ? MyData::MAX_PLAY_TIME : mydata.playTime + 1;
    }
}

void SaveLoad::StartButtonPush() {
    if (!errorWindowRectTF->activeSelf()) return;
    WithRecord(*this, errorDataNo, [&](auto& record, std::string_view name) {
        // A file that cannot be deleted is written over by the next save of the fresh record.
        (void)store_.Delete(name);
        record.loadFlag = true;
    });
    if (errorDataNo == MyDataNo) {
        wallet.SetBalance(WalletReason::CorruptFileRestore, settings_.GetInt(HAVE_MEDAL).value_or(0));
    }
    errorWindowRectTF->SetActive(false);
    SoundManager::I()->SE_Play(SE_Code::ボタン, 1.0f);
}

void SaveLoad::CloseButtonPush() { Engine::current().RequestQuit(); }

void SaveLoad::AllSave() {
    if (isSaving || tampered_) return;
    isSaving = true;
    // Saving has no error path: a failed write keeps the old file whole, and the next save tries
    // again.
    const auto save = [this](const auto& record, std::string_view name) {
        if (record.loadFlag) (void)store_.Save(name, WriteRecord(record));
    };
    save(mydata, MY_DATA);
    const FadeManager* fade = FadeManager::I();
    switch (fade ? fade->activeScene : SceneType::Null) {
        case SceneType::Pusher:
            save(pusherData, PUSHER_DATA);
            if (fieldData.loadFlag && fieldSnapshot) fieldSnapshot(fieldData);
            save(fieldData, FIELD_DATA);
            break;
        case SceneType::Strike: save(strikeData, STRIKE_DATA); break;
        case SceneType::Overcome: save(overcomeData, OVERCOME_DATA); break;
        case SceneType::VideoSlot: save(videoSlotData, VIDEOSLOT_DATA); break;
        default: break;
    }
    // Until the player record is loaded the count in memory is the default, and writing it
    // would replace the very backup a damaged player file is restored from.
    if (mydata.loadFlag) (void)settings_.SetInt(HAVE_MEDAL, mydata.haveMedal);
    isSaving = false;
}

void SaveLoad::RecordSave(int no) {
    if (tampered_) return;
    WithRecord(*this, no, [this](const auto& record, std::string_view name) {
        if (record.loadFlag) (void)store_.Save(name, WriteRecord(record));
    });
}

void SaveLoad::OptionSave() {
    if (optionData.loadFlag && !tampered_) (void)store_.Save(OPTION_DATA, WriteRecord(optionData));
}

void SaveLoad::OnTampered() {
    tampered_ = true;
    mydata.loadFlag = false;
    pusherData.loadFlag = false;
    fieldData.loadFlag = false;
    optionData.loadFlag = false;
    strikeData.loadFlag = false;
    overcomeData.loadFlag = false;
    videoSlotData.loadFlag = false;
    Engine::current().RequestQuit();
}

}  // namespace medal
