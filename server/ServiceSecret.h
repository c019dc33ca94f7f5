#pragma once
#include <filesystem>
#include <string>

namespace medal {

// The key that signs user tokens. There is no built-in one: it is made from random bytes on
// first start and kept in the data folder, readable by the service's user only, or it is read
// from a file the operator provides (the same file for every process sharing one database).
class ServiceSecret {
public:
    static constexpr std::size_t kMinimumBytes = 32;

    // The secret of `dataDir`, made there on first start. Throws std::runtime_error.
    static std::string LoadOrCreate(const std::filesystem::path& dataDir);
    // The secret held in `file`, trailing line breaks removed. Throws std::runtime_error.
    static std::string Load(const std::filesystem::path& file);
};

}  // namespace medal
