#include "pusher/CabinetArt.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/render/ProceduralTexture.h"

namespace medal {

namespace {

constexpr int kTile = 128;       // pixels per side of each table texture
constexpr int kIcon = 64;        // of the lamps and the medal icon
constexpr int kButton = 128;

void Put(Bitmap& b, int x, int y, const Vec3& rgb, float alpha = 1.0f) {
    std::uint8_t* p = &b.pixels[(static_cast<std::size_t>(y) * b.width + x) * 4];
    for (int c = 0; c < 3; ++c) p[c] = static_cast<std::uint8_t>(std::clamp(rgb[c], 0.0f, 1.0f) * 255.0f + 0.5f);
    p[3] = static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
}

// Calls `shade(u, v)` for every pixel, u right and v up, both 0..1 at the pixels' centres.
template <class Shade>
void Paint(Bitmap& b, int width, int height, Shade shade) {
    b.Resize(width, height, 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = (x + 0.5f) / width, v = 1.0f - (y + 0.5f) / height;  // rows run top to bottom
            float alpha = 1.0f;
            const Vec3 rgb = shade(u, v, alpha);
            Put(b, x, y, rgb, alpha);
        }
    }
}

// A four-pointed star at the centre of the tile and a small one at its corners.
float Star(float du, float dv, float size) {
    const float cross = std::exp(-std::fabs(du * dv) * 900.0f / (size * size));
    const float core = std::exp(-(du * du + dv * dv) * 40.0f / (size * size));
    return cross * core;
}

// Edge coverage of a disc of radius `r` at distance `d`, soft over `soft`.
float Disc(float d, float r, float soft) { return std::clamp((r - d) / soft + 0.5f, 0.0f, 1.0f); }

// Cheap hash noise in 0..1 for brushed metal.
float Noise(int i) {
    unsigned h = static_cast<unsigned>(i) * 2654435761u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    return static_cast<float>(h & 0xffffu) / 65535.0f;
}

void PaintPlayfield(Bitmap& b) {
    const Vec3 navy{0.02f, 0.05f, 0.17f};
    const Vec3 gold{1.0f, 0.78f, 0.3f};
    Paint(b, kTile, kTile, [&](float u, float v, float&) {
        const float du = u - 0.5f, dv = v - 0.5f;
        const float cu = u < 0.5f ? u : u - 1.0f, cv = v < 0.5f ? v : v - 1.0f;
        const float glow = Star(du, dv, 1.0f) + 0.5f * Star(cu, cv, 0.6f);
        // A faint lattice of lanes between the stars.
        const float lane = std::exp(-std::pow(std::fabs(std::fabs(du) + std::fabs(dv) - 0.5f) * 60.0f, 2.0f)) * 0.25f;
        return glm::mix(navy, gold, std::min(1.0f, glow + lane));
    });
}

void PaintBackboard(Bitmap& b) {
    const Vec3 low{0.12f, 0.02f, 0.22f};
    const Vec3 high{0.45f, 0.05f, 0.4f};
    Paint(b, kTile, kTile, [&](float u, float v, float&) {
        const float stripe = 0.5f + 0.5f * std::sin((u + (1.0f - v) * 0.6f) * 6.2831855f * 3.0f);
        return glm::mix(low, high, v) + Vec3(0.08f, 0.02f, 0.1f) * std::pow(stripe, 8.0f);
    });
}

void PaintShelfTop(Bitmap& b) {
    Paint(b, kTile, kTile, [](float u, float v, float&) {
        // Brushing runs across the shelf: each row its own shade.
        const float brush = 0.85f + 0.15f * Noise(static_cast<int>(v * kTile));
        // Raised diamonds, four per tile each way, catch a little more light on one flank.
        const float du = std::fabs(std::fmod(u * 4.0f, 1.0f) - 0.5f), dv = std::fabs(std::fmod(v * 4.0f, 1.0f) - 0.5f);
        const float diamond = std::clamp((0.32f - (du + dv * 0.6f)) * 12.0f, 0.0f, 1.0f);
        const float steel = 0.42f * brush + 0.16f * diamond;
        return Vec3(steel, steel * 1.02f, steel * 1.08f);
    });
}

void PaintFrontPanel(Bitmap& b) {
    const Vec3 lacquerTop{0.16f, 0.05f, 0.26f};
    const Vec3 lacquerLow{0.03f, 0.01f, 0.06f};
    Paint(b, 256, 128, [&](float u, float v, float&) {
        Vec3 c = glm::mix(lacquerLow, lacquerTop, std::pow(v, 1.5f));
        // A soft reflection of the hall's light sweeping across the lacquer.
        c += Vec3(0.05f, 0.03f, 0.08f) * std::exp(-std::pow((u - 0.3f - v * 0.2f) * 5.0f, 2.0f));
        // The chrome trim along the top and a thin one lower down.
        const float trim = std::exp(-std::pow((v - 0.975f) * 90.0f, 2.0f));
        const float lower = std::exp(-std::pow((v - 0.04f) * 120.0f, 2.0f));
        c = glm::mix(c, Vec3(0.9f, 0.9f, 1.0f), std::min(1.0f, trim + 0.6f * lower));
        // Speaker grilles: rows of holes near both lower corners.
        for (const float cx : {0.11f, 0.89f}) {
            const float gx = (u - cx) * 256.0f / 9.0f, gy = (v - 0.3f) * 128.0f / 9.0f;
            if (std::fabs(gx) < 2.6f && std::fabs(gy) < 2.6f) {
                const float fx = gx - std::round(gx), fy = gy - std::round(gy);
                c *= 1.0f - 0.8f * Disc(std::sqrt(fx * fx + fy * fy), 0.3f, 0.12f);
            }
        }
        return c;
    });
}

// A rounded rectangle's signed distance, in pixels of a `w` x `h` picture.
float RoundedBox(float u, float v, float w, float h, float radius) {
    const float qx = std::fabs(u - 0.5f) * w - (w * 0.5f - radius);
    const float qy = std::fabs(v - 0.5f) * h - (h * 0.5f - radius);
    const float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

void PaintHudPanel(Bitmap& b) {
    constexpr float kW = 256.0f, kH = 64.0f;
    Paint(b, 256, 64, [&](float u, float v, float& alpha) {
        const float d = RoundedBox(u, v, kW, kH, 18.0f);
        alpha = std::clamp(0.5f - d, 0.0f, 1.0f);
        const float rim = std::exp(-std::pow((d + 2.5f) / 1.6f, 2.0f));
        Vec3 c = glm::mix(Vec3(0.03f, 0.02f, 0.08f), Vec3(0.1f, 0.06f, 0.2f), v);
        c += Vec3(0.12f) * std::clamp((v - 0.55f) * 3.0f, 0.0f, 1.0f) * 0.5f;  // the glass's gloss
        c = glm::mix(c, Vec3(0.85f, 0.8f, 1.0f), rim);
        alpha *= std::max(0.82f, rim);
        return c;
    });
}

void PaintLamp(Bitmap& b) {
    Paint(b, kIcon, kIcon, [](float u, float v, float& alpha) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy) * 2.0f;
        alpha = Disc(d, 1.0f, 0.04f);
        if (d > 0.78f) return Vec3(0.35f + 0.4f * std::clamp(dy * 2.0f + 0.5f, 0.0f, 1.0f));
        const float lens = 0.55f + 0.45f * std::exp(-d * d * 3.0f);
        const float hx = dx + 0.12f, hy = dy - 0.14f;
        return Vec3(lens) + Vec3(0.7f * std::exp(-(hx * hx + hy * hy) * 120.0f));
    });
}

void PaintMedalIcon(Bitmap& b) {
    const Vec3 gold{1.0f, 0.78f, 0.25f};
    const Vec3 deep{0.6f, 0.38f, 0.08f};
    Paint(b, kIcon, kIcon, [&](float u, float v, float& alpha) {
        const float dx = u - 0.5f, dy = v - 0.5f;
        const float d = std::sqrt(dx * dx + dy * dy) * 2.0f;
        alpha = Disc(d, 1.0f, 0.04f);
        const float light = std::clamp(0.6f + (dy - dx) * 0.9f, 0.0f, 1.2f);
        if (d > 0.8f) return glm::mix(deep, gold, light);  // the rim
        const float star = Star(dx * 0.8f, dy * 0.8f, 0.9f);
        return glm::mix(deep, gold, std::clamp(1.1f - light * 0.5f, 0.0f, 1.0f)) + Vec3(0.4f, 0.35f, 0.2f) * star;
    });
}

}  // namespace

CabinetArt::CabinetArt() {
    PaintPlayfield(playfield);
    PaintBackboard(backboard);
    PaintShelfTop(shelfTop);
    PaintFrontPanel(frontPanel);
    PaintHudPanel(hudPanel);
    button = ProceduralTexture::LitButton(kButton, kButton);
    PaintLamp(lamp);
    PaintMedalIcon(medalIcon);
}

}  // namespace medal
