/*
 * Keeps the settings as one JSON object in memory and copies it whole to a file through the save
 * store. Load replaces the object, the getters read it, and the setters change one key and then
 * write everything out. All of these hold the mutex for their full length, file work included.
 */
#include "platform/save/SettingsStore.h"

#include "platform/save/JsonInt.h"

namespace medal {

SettingsStore::SettingsStore(SaveStore& store) : store_(store) {}

StoreResult SettingsStore::Load() {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Emptied first, so each early return below leaves a valid empty object, not settings from an
    // earlier load.
    values_ = nlohmann::json::object();
    if (!store_.Exists(FILE_NAME)) return StoreResult::Ok();
    std::string text;
    if (StoreResult loaded = store_.Load(FILE_NAME, text); !loaded) return loaded;
    // With exceptions off, a syntax error gives a discarded value, which is not an object and
    // fails the next check.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!parsed.is_object())
        return StoreResult::Failed(std::string(FILE_NAME) + " is damaged: not a JSON object");
    values_ = std::move(parsed);
    return StoreResult::Ok();
}

std::optional<int> SettingsStore::GetInt(std::string_view key) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end()) return std::nullopt;
    return JsonInt(*found);
}

std::optional<std::string> SettingsStore::GetString(std::string_view key) const {
    const std::lock_guard<std::mutex> lock(mutex_);
    const auto found = values_.find(key);
    if (found == values_.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

StoreResult SettingsStore::SetInt(std::string_view key, int value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    values_[std::string(key)] = value;
    return Write();
}

StoreResult SettingsStore::SetString(std::string_view key, std::string_view value) {
    const std::lock_guard<std::mutex> lock(mutex_);
    values_[std::string(key)] = value;
    return Write();
}

// The caller must hold mutex_; it is not recursive, so Write must not lock it again.
StoreResult SettingsStore::Write() {
    // Text from outside (a typed name) may hold broken UTF-8; it is stored with replacement
    // characters rather than failing the whole file.
    return store_.Save(FILE_NAME,
                       values_.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

}  // namespace medal
