#include "pusher/CabinetArt.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"

namespace medal {

namespace {

constexpr int kTile = 128;  // pixels per side of each texture

void Put(Bitmap& b, int x, int y, const Vec3& rgb) {
    std::uint8_t* p = &b.pixels[(static_cast<std::size_t>(y) * b.width + x) * 4];
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::clamp(rgb[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    p[3] = 255;
}

// A four-pointed star at the centre of the tile and a small one at its corners.
float Star(float du, float dv, float size) {
    const float cross = std::exp(-std::fabs(du * dv) * 900.0f / (size * size));
    const float core = std::exp(-(du * du + dv * dv) * 40.0f / (size * size));
    return cross * core;
}

}  // namespace

CabinetArt::CabinetArt() {
    playfield.Resize(kTile, kTile, 4);
    const Vec3 navy{0.02f, 0.05f, 0.17f};
    const Vec3 gold{1.0f, 0.78f, 0.3f};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const float u = (x + 0.5f) / kTile, v = (y + 0.5f) / kTile;
            const float du = u - 0.5f, dv = v - 0.5f;
            const float cu = u < 0.5f ? u : u - 1.0f, cv = v < 0.5f ? v : v - 1.0f;
            const float glow = Star(du, dv, 1.0f) + 0.5f * Star(cu, cv, 0.6f);
            // A faint lattice of lanes between the stars.
            const float lane = std::exp(-std::pow(std::fabs(std::fabs(du) + std::fabs(dv) - 0.5f) * 60.0f, 2.0f)) * 0.25f;
            Put(playfield, x, y, glm::mix(navy, gold, std::min(1.0f, glow + lane)));
        }
    }
    backboard.Resize(kTile, kTile, 4);
    const Vec3 low{0.12f, 0.02f, 0.22f};
    const Vec3 high{0.45f, 0.05f, 0.4f};
    for (int y = 0; y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
            const float v = 1.0f - (y + 0.5f) / kTile;  // rows run top to bottom
            const float stripe = 0.5f + 0.5f * std::sin((x + y * 0.6f) * 6.2831855f * 3.0f / kTile);
            const Vec3 base = glm::mix(low, high, v);
            Put(backboard, x, y, base + Vec3(0.08f, 0.02f, 0.1f) * std::pow(stripe, 8.0f));
        }
    }
}

}  // namespace medal
