#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/save/StoreResult.h"

namespace medal {

// Named text files in one folder of the user's data. Every save replaces the file atomically and
// durably: a crash or kill at any moment leaves either the old text or the new one, never a torn
// or empty file, and a save that fails leaves the old file as it was.
class SaveStore {
public:
    // The folder is created on the first save.
    explicit SaveStore(std::filesystem::path folder);

    // $XDG_DATA_HOME/medal-arcade, else ~/.local/share/medal-arcade.
    static std::filesystem::path DefaultFolder();

    // A name is one plain file name: not empty, no '/' or '\', no NUL, and not starting with '.'
    // (which rules out "." and ".." and keeps the store's own temporary files out of reach).
    static bool IsValidName(std::string_view name);

    const std::filesystem::path& folder() const { return folder_; }

    bool Exists(std::string_view name) const;
    StoreResult Load(std::string_view name, std::string& text) const;
    StoreResult Save(std::string_view name, std::string_view text);
    // Deleting a file that is not there succeeds.
    StoreResult Delete(std::string_view name);

private:
    StoreResult CheckName(std::string_view name) const;
    StoreResult MakeFolder() const;
    StoreResult SyncFolder(std::string_view operation, std::string_view name) const;

    std::filesystem::path folder_;
};

}  // namespace medal
