#pragma once
#include <cstdint>
#include <vector>

namespace medal {

// A CPU-side image shared by the glyph atlas, UI sprites and material textures. The renderer
// uploads it again whenever `version` changes, so editing pixels means bumping the version.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 4;  // 1 (alpha/coverage only) or 4 (RGBA), 8 bits each, rows top to bottom
    std::vector<std::uint8_t> pixels;
    std::uint32_t version = 0;

    void Resize(int w, int h, int ch) {
        width = w;
        height = h;
        channels = ch;
        pixels.assign(static_cast<std::size_t>(w) * h * ch, 0);
        ++version;
    }
};

}  // namespace medal
