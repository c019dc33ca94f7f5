#pragma once
#include <filesystem>

namespace medal::test {

// A new empty folder under the system's temporary folder, removed with everything in it when
// the handle ends.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

}  // namespace medal::test
