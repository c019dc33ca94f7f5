#pragma once
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/Wallet.h"
#include "core/records/FieldData.h"
#include "core/records/MyData.h"
#include "core/records/OptionData.h"
#include "core/records/OvercomeData.h"
#include "core/records/PusherData.h"
#include "core/records/StrikeData.h"
#include "core/records/VideoSlotData.h"
#include "platform/Singleton.h"
#include "platform/save/SaveStore.h"
#include "platform/save/SettingsStore.h"
#include "platform/save/TamperDetector.h"

namespace medal {

class GameObject;
class Text;

// Owns the player's whole state: the seven records, their files in the save store, the medal
// count backed up in the settings, and the play-time counter. At start it loads the records in
// order and stops at the corrupt-file window whenever a file cannot be read.
class SaveLoad : public Singleton<SaveLoad> {
public:
    static constexpr std::string_view PUSHER_DATA = PusherData::FILE_NAME;
    static constexpr std::string_view MY_DATA = MyData::FILE_NAME;
    static constexpr std::string_view FIELD_DATA = FieldData::FILE_NAME;
    static constexpr std::string_view OPTION_DATA = OptionData::FILE_NAME;
    static constexpr std::string_view STRIKE_DATA = StrikeData::FILE_NAME;
    static constexpr std::string_view OVERCOME_DATA = OvercomeData::FILE_NAME;
    static constexpr std::string_view VIDEOSLOT_DATA = VideoSlotData::FILE_NAME;
    // The stored setting that keeps a copy of the medal count, so medals outlive a damaged
    // player file.
    static constexpr std::string_view HAVE_MEDAL = "HaveMedal";
    static constexpr int RECORD_COUNT = 7;

    // Record numbers, in load order; `errorDataNo` holds one of them.
    enum RecordNo : int {
        PusherNo = 0,
        MyDataNo = 1,
        FieldNo = 2,
        OptionNo = 3,
        StrikeNo = 4,
        OvercomeNo = 5,
        VideoSlotNo = 6,
    };

    // The message of the corrupt-file window for record `no`.
    static std::string ErrorMessage(int no);

    // An empty folder means the user's data folder.
    explicit SaveLoad(std::filesystem::path saveFolder);

    MyData mydata;
    PusherData pusherData;
    FieldData fieldData;
    OptionData optionData;
    StrikeData strikeData;
    OvercomeData overcomeData;
    VideoSlotData videoSlotData;
    // The only way `mydata.haveMedal` changes.
    Wallet wallet{mydata};

    GameObject* errorWindowRectTF = nullptr;  // the corrupt-file window, inactive while closed
    Text* errorText = nullptr;
    bool allLoadFlag = false;
    int errorDataNo = 0;
    bool isSaving = false;

    // Set by the pusher scene while its table exists (and cleared by it when the table goes):
    // lays the medals and balls now on the table into the snapshot that is saved with it.
    std::function<void(FieldData&)> fieldSnapshot;

    void AllSave();
    void OptionSave();
    // Writes one record (by its number) whatever scene is active, when it is loaded: for the
    // pusher's records changed from another scene, which AllSave there leaves out.
    void RecordSave(int no);
    void StartButtonPush();
    void CloseButtonPush();

    SaveStore& store() { return store_; }
    SettingsStore& settings() { return settings_; }
    // Values that guard themselves against memory editors report here.
    TamperDetector& tamperDetector() { return tamperDetector_; }

    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

private:
    Routine<> LoadFile();
    Routine<> PlayTime();
    bool RecordLoaded(int no) const;
    // Loads record `no` from its file; false when the file is there but cannot be used.
    bool LoadRecord(int no);
    void ShowError(int no);
    void OnTampered();

    SaveStore store_;
    SettingsStore settings_;
    TamperDetector tamperDetector_;
    bool tampered_ = false;
};

}  // namespace medal
