/*
 * Creates a uniquely named folder and deletes its whole tree on destruction.
 */
#include "online/TempFolder.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

namespace medal::test {

TempFolder::TempFolder() {
    // mkdtemp overwrites the six X's in place, so it needs a writable buffer, and pattern then
    // holds the real name.
    std::string pattern = (std::filesystem::temp_directory_path() / "medal-online-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
}

TempFolder::~TempFolder() {
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace medal::test
