#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace medal {

// Writes 8-bit RGBA pixels, rows top to bottom, as a PNG file.
class PngWriter {
public:
    static bool Write(const std::string& path, int width, int height,
                      const std::vector<std::uint8_t>& rgba, std::string& error);
};

}  // namespace medal
