#pragma once
#include <filesystem>
#include <string>
#include <string_view>

namespace medal::testing {

// A fresh folder under the test temp directory, removed again at the end.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes raw bytes to a file of the folder, as a damaged save would be left behind.
    void Write(std::string_view name, std::string_view bytes) const;
    std::string Read(std::string_view name) const;
    bool Has(std::string_view name) const;

private:
    std::filesystem::path path_;
};

// The folder a save lives in for one test.
using SaveFolder = TempFolder;

}  // namespace medal::testing
