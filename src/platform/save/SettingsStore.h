#pragma once
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/save/SaveStore.h"
#include "platform/save/StoreResult.h"

namespace medal {

// Small named settings holding an integer or a string, kept as one JSON object in the save store
// and written through at every change, so each change is as durable as a save file.
class SettingsStore {
public:
    static constexpr std::string_view FILE_NAME = "settings.json";

    // The store must outlive the settings.
    explicit SettingsStore(SaveStore& store);

    // Reads the settings file, if there is one. A damaged file leaves no settings and is reported;
    // the next change replaces it.
    StoreResult Load();

    // Empty when the key is missing or holds another kind of value.
    std::optional<int> GetInt(std::string_view key) const;
    std::optional<std::string> GetString(std::string_view key) const;

    // On a failed write the new value is kept in memory (and written with the next change that
    // succeeds) while the file keeps the old settings.
    StoreResult SetInt(std::string_view key, int value);
    StoreResult SetString(std::string_view key, std::string_view value);

private:
    StoreResult Write();

    SaveStore& store_;
    // The ranking client keeps its sign-in here from its worker thread.
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
};

}  // namespace medal
