/*
 * Gives a test its own folder on disk: made under a random name, written and read as raw bytes,
 * and deleted with its contents by the destructor.
 */
#include "support/TempFolder.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

namespace medal::testing {

TempFolder::TempFolder() {
    std::random_device device;
    path_ = std::filesystem::path(::testing::TempDir()) / ("medal-test-" + std::to_string(device()));
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    // A test may have taken the folder's rights away to make saving fail.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
    // The error_code overload reports failure instead of throwing, which a destructor must not do.
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string TempFolder::Read(std::string_view name) const {
    // A missing file reads as an empty string, just like an empty one; Has tells them apart.
    std::ifstream in(path_ / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool TempFolder::Has(std::string_view name) const { return std::filesystem::exists(path_ / name); }

}  // namespace medal::testing
