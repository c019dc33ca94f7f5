/*
 * Checks generated pictures by properties that should hold for any good design, so the artwork can
 * change without new reference images. Medal faces keep a height in their alpha channel, which the
 * relief test reads through Height. The rainbow is checked at three rows where one colour channel
 * must be full.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/render/ProceduralTexture.h"

namespace medal {
namespace {

constexpr int kSize = 64;
constexpr float kFace = 0.86f;

// Four bytes a pixel with the height last: in a 64 wide picture (1, 32) is byte (32 * 64 + 1) * 4
// + 3 = 8199.
std::uint8_t Height(const Bitmap& b, int x, int y) { return b.pixels[(y * b.width + x) * 4 + 3]; }

TEST(MedalFaces, EveryDesignIsItsOwnAndIndicesWrap) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int d = 0; d < ProceduralTexture::kMedalDesigns; ++d) {
        const Bitmap b = ProceduralTexture::MedalFace(d, kSize, kFace);
        ASSERT_EQ(b.width, kSize);
        ASSERT_EQ(b.channels, 4);
        ASSERT_EQ(b.pixels.size(), static_cast<std::size_t>(kSize * kSize * 4));
        EXPECT_GT(b.version, 0u);
        // Equal pixel arrays fall together in the set, so two designs that look the same make its
        // size come out short.
        seen.insert(b.pixels);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(ProceduralTexture::kMedalDesigns));
    EXPECT_EQ(ProceduralTexture::MedalFace(ProceduralTexture::kMedalDesigns + 1, kSize, kFace).pixels,
              ProceduralTexture::MedalFace(1, kSize, kFace).pixels);
    // In C++ the remainder of -1 is -1, so a plain % would not wrap a negative index round to the
    // last design.
    EXPECT_EQ(ProceduralTexture::MedalFace(-1, kSize, kFace).pixels,
              ProceduralTexture::MedalFace(ProceduralTexture::kMedalDesigns - 1, kSize, kFace).pixels);
}

TEST(MedalFaces, TheRimIsHighestAndTheEmblemStandsOutOfTheField) {
    for (int d = 0; d < ProceduralTexture::kMedalDesigns; ++d) {
        const Bitmap b = ProceduralTexture::MedalFace(d, kSize, kFace);
        // On the rim band, just inside the square's edge at mid height.
        EXPECT_EQ(Height(b, 1, kSize / 2), 255) << "design " << d;
        // Collects the heights in the middle half, 16 to 47 each way, away from the rim. The
        // lowest and highest must differ by more than 60 of 255, or the emblem would look flat.
        std::set<int> heights;
        for (int y = kSize / 4; y < kSize * 3 / 4; ++y) {
            for (int x = kSize / 4; x < kSize * 3 / 4; ++x) heights.insert(Height(b, x, y));
        }
        EXPECT_GT(*heights.rbegin() - *heights.begin(), 60) << "design " << d << " has no relief";
    }
}

TEST(Rainbow, RunsThroughEveryHueOnce) {
    const Bitmap b = ProceduralTexture::Rainbow(60);
    auto at = [&](int y, int c) { return b.pixels[(y * b.width) * 4 + c]; };
    EXPECT_EQ(at(0, 0), 255);   // red at the top
    // The 60 rows span the full 360 degrees of hue, so row 20 is at 120 degrees and row 40 at 240.
    EXPECT_EQ(at(20, 1), 255);  // green a third of the way
    EXPECT_EQ(at(40, 2), 255);  // blue two thirds
    EXPECT_EQ(at(0, 3), 255);
}

}  // namespace
}  // namespace medal
