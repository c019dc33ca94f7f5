/*
 * Checks the bitmaps ProceduralTexture draws by reading their bytes. Pixels are stored row by row,
 * four bytes each; the fourth is read as height in the medal faces and as opacity in the buttons.
 * Since the pictures are computed, the tests look for properties such as distinct designs, relief,
 * hue order and shading, not for a reference image.
 */
#include <set>

#include <gtest/gtest.h>

#include "platform/render/ProceduralTexture.h"

namespace medal {
namespace {

constexpr int kSize = 64;
constexpr float kFace = 0.86f;

// At (1, 32) in a bitmap 64 wide the byte is (32 * 64 + 1) * 4 + 3 = 8199.
std::uint8_t Height(const Bitmap& b, int x, int y) { return b.pixels[(y * b.width + x) * 4 + 3]; }

TEST(MedalFaces, EveryDesignIsItsOwnAndIndicesWrap) {
    // Holds whole pixel buffers, so two designs that came out identical would merge and the final
    // count would fall short.
    std::set<std::vector<std::uint8_t>> seen;
    for (int d = 0; d < ProceduralTexture::kMedalDesigns; ++d) {
        const Bitmap b = ProceduralTexture::MedalFace(d, kSize, kFace);
        ASSERT_EQ(b.width, kSize);
        ASSERT_EQ(b.channels, 4);
        ASSERT_EQ(b.pixels.size(), static_cast<std::size_t>(kSize * kSize * 4));
        EXPECT_GT(b.version, 0u);
        seen.insert(b.pixels);
    }
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(ProceduralTexture::kMedalDesigns));
    EXPECT_EQ(ProceduralTexture::MedalFace(ProceduralTexture::kMedalDesigns + 1, kSize, kFace).pixels,
              ProceduralTexture::MedalFace(1, kSize, kFace).pixels);
    // Negative indices need their own check, since % in C++ leaves -1 as -1 instead of wrapping it
    // to the last design.
    EXPECT_EQ(ProceduralTexture::MedalFace(-1, kSize, kFace).pixels,
              ProceduralTexture::MedalFace(ProceduralTexture::kMedalDesigns - 1, kSize, kFace).pixels);
}

TEST(MedalFaces, TheRimIsHighestAndTheEmblemStandsOutOfTheField) {
    for (int d = 0; d < ProceduralTexture::kMedalDesigns; ++d) {
        const Bitmap b = ProceduralTexture::MedalFace(d, kSize, kFace);
        // On the rim band, just inside the square's edge at mid height.
        EXPECT_EQ(Height(b, 1, kSize / 2), 255) << "design " << d;
        // Covers the middle half of the face, pixels 16 to 47 each way. The set is ordered, so its
        // two ends are the lowest and highest points.
        std::set<int> heights;
        for (int y = kSize / 4; y < kSize * 3 / 4; ++y) {
            for (int x = kSize / 4; x < kSize * 3 / 4; ++x) heights.insert(Height(b, x, y));
        }
        EXPECT_GT(*heights.rbegin() - *heights.begin(), 60) << "design " << d << " has no relief";
    }
}

TEST(Rainbow, RunsThroughEveryHueOnce) {
    // Sixty rows make six degrees of hue a row, which puts 120 degrees at row 20 and 240 at row
    // 40.
    const Bitmap b = ProceduralTexture::Rainbow(60);
    auto at = [&](int y, int c) { return b.pixels[(y * b.width) * 4 + c]; };
    EXPECT_EQ(at(0, 0), 255);   // red at the top
    EXPECT_EQ(at(20, 1), 255);  // green a third of the way
    EXPECT_EQ(at(40, 2), 255);  // blue two thirds
    EXPECT_EQ(at(0, 3), 255);
}

}  // namespace
}  // namespace medal

namespace medal {
namespace {

const std::uint8_t* Pixel(const Bitmap& b, int x, int y) { return &b.pixels[(static_cast<std::size_t>(y) * b.width + x) * 4]; }

class LitButtons : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(LitButtons, AreGreyDomesInsideAChromeBezelLitFromAboveAndClearOutside) {
    const auto [w, h] = GetParam();
    const Bitmap b = ProceduralTexture::LitButton(w, h);
    ASSERT_EQ(b.width, w);
    ASSERT_EQ(b.height, h);
    ASSERT_EQ(b.channels, 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = Pixel(b, x, y);
            ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "grey, so the image's colour is its glow";
        }
    }
    EXPECT_EQ(Pixel(b, 0, 0)[3], 0) << "the corners are clear";
    EXPECT_EQ(Pixel(b, w - 1, h - 1)[3], 0);
    EXPECT_EQ(Pixel(b, w / 2, h / 2)[3], 255);
    // Across the middle of a pill the dome runs on: as opaque near its ends as at its centre.
    EXPECT_EQ(Pixel(b, w / 2 - (w - h) / 2, h / 2)[3], 255);
    // The bezel's top catches the hall's light; its bottom is in shade.
    EXPECT_GT(Pixel(b, w / 2, 2)[0], Pixel(b, w / 2, h - 3)[0]);
}

// The square and the pill are both needed. For 178 by 64 the sample near the pill's end is at x =
// 89 - 57 = 32, the centre of its left round end; for the square that sample is the centre itself.
INSTANTIATE_TEST_SUITE_P(Shapes, LitButtons, ::testing::Values(std::pair{128, 128}, std::pair{178, 64}));

}  // namespace
}  // namespace medal
