#include "platform/render/ProceduralTexture.h"

#include <algorithm>
#include <cmath>

namespace medal {

namespace {

// Distance to the closest point of the line from a to b; the clamp makes the ends round. a and b
// must differ, or the division is 0 / 0.
float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 pa = p - a, ba = b - a;
    const float h = std::clamp(glm::dot(pa, ba) / glm::dot(ba, ba), 0.0f, 1.0f);
    return glm::length(pa - ba * h);
}

// Mirrors p across the star's symmetry axes until a single edge is left to measure, then takes the
// sign from the side of that edge p lies on.
float Star(Vec2 p, float r, float inner) {
    const Vec2 k1(0.809017f, -0.587785f);
    const Vec2 k2(-k1.x, k1.y);
    p.x = std::fabs(p.x);
    p -= 2.0f * std::max(glm::dot(k1, p), 0.0f) * k1;
    p -= 2.0f * std::max(glm::dot(k2, p), 0.0f) * k2;
    p.x = std::fabs(p.x);
    p.y -= r;
    const Vec2 ba = inner * Vec2(-k1.y, k1.x) - Vec2(0, 1);
    const float h = std::clamp(glm::dot(p, ba) / glm::dot(ba, ba), 0.0f, r);
    const float s = p.y * ba.x - p.x * ba.y;
    return glm::length(p - ba * h) * (s < 0 ? -1.0f : 1.0f);
}

float Heart(Vec2 p) {
    p.x = std::fabs(p.x);
    auto dot2 = [](Vec2 v) { return glm::dot(v, v); };
    if (p.y + p.x > 1.0f) return std::sqrt(dot2(p - Vec2(0.25f, 0.75f))) - 0.35355339f;
    const float d = std::sqrt(std::min(dot2(p - Vec2(0, 1)), dot2(p - 0.5f * std::max(p.x + p.y, 0.0f))));
    return d * (p.x - p.y < 0 ? -1.0f : 1.0f);
}

float Box(Vec2 p, Vec2 halfSize) {
    const Vec2 d = glm::abs(p) - halfSize;
    return glm::length(glm::max(d, Vec2(0))) + std::min(std::max(d.x, d.y), 0.0f);
}

// Signed distance to the emblem of a design, in face units (the face's radius is 1), y up.
float Emblem(int design, Vec2 p) {
    switch (design) {
        case 0:
            return Star(p, 0.72f, 0.45f);
        case 1:
            // The heart has its tip at the origin and its top near y = 1.1, so this places it from
            // -0.62 to about 0.59. Multiplying by 1.1 again turns the result back into face units.
            return Heart((p + Vec2(0, 0.62f)) / 1.1f) * 1.1f;
        case 2:
            return std::min(Segment(p, {-0.42f, 0.5f}, {0.42f, 0.5f}),
                            Segment(p, {0.42f, 0.5f}, {-0.08f, -0.6f})) - 0.14f;
        case 3: {
            float d = Box(p - Vec2(0, -0.3f), {0.5f, 0.14f});
            const Vec2 tips[3] = {{-0.5f, 0.42f}, {0.0f, 0.56f}, {0.5f, 0.42f}};
            for (const Vec2& t : tips) {
                d = std::min(d, Segment(p, {t.x * 0.8f, -0.2f}, t) - 0.1f);
                d = std::min(d, glm::length(p - t) - 0.12f);
            }
            return d;
        }
        default: {
            const float r = glm::length(p);
            constexpr float kRays = 12.0f;
            const float a = std::atan2(p.y, p.x) / 6.2831855f * kRays;
            // Arc length from p to the centre line of the nearest ray.
            const float across = std::fabs(a - std::round(a)) / kRays * 6.2831855f * r;
            // Rays run from r = 0.36 to 0.76 and taper outwards: half width 0.058 at the inner
            // end, 0.022 at the tip.
            const float ray = std::max(across - 0.09f * (1.0f - r), std::fabs(r - 0.56f) - 0.2f);
            return std::min(r - 0.28f, ray);
        }
    }
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

// With e0 above e1 the ramp falls instead of rising, which MedalFace uses to get 1 inside a shape.
// The two edges must not be equal.
float Smooth(float e0, float e1, float x) {
    const float t = std::clamp((x - e0) / (e1 - e0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

}  // namespace

Bitmap ProceduralTexture::MedalFace(int design, int size, float faceShare) {
    // The second modulo brings negative numbers into range: -1 becomes 4.
    design = ((design % kMedalDesigns) + kMedalDesigns) % kMedalDesigns;
    Bitmap bmp;
    bmp.Resize(size, size, 4);
    const float pixel = 2.0f / size;  // one pixel in medal units (the medal's radius is 1)
    const float groove = faceShare - 0.07f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Vec2 m((x + 0.5f) * pixel - 1.0f, 1.0f - (y + 0.5f) * pixel);
            const float r = glm::length(m);
            // Scales the emblem so its unit circle lies on the groove, then scales the distance
            // back to medal units so it can be compared with `pixel`. faceShare must exceed 0.07
            // to keep the divisor positive.
            const float d = Emblem(design, m / groove) * groove;
            const float emblem = Smooth(pixel, -pixel, d);
            const float bevel = Smooth(0.0f, -0.05f, d);
            const float grooveLine = Smooth(0.022f, 0.008f, std::fabs(r - groove));
            const float outline = Smooth(0.03f, 0.012f, std::fabs(d));
            const float rim = Smooth(faceShare - pixel, faceShare + pixel, r);
            // The field sits at 0.3, the emblem's plateau at 0.75 and the groove's bottom at 0.05;
            // the next line raises the rim to 1.
            float height = 0.3f + 0.45f * bevel * emblem - 0.25f * grooveLine;
            height = height * (1.0f - rim) + rim;
            const float glow = std::max(outline, grooveLine) * (1.0f - rim) + 0.25f * emblem;
            std::uint8_t* px = &bmp.pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            px[0] = px[1] = px[2] = Byte(glow);
            px[3] = Byte(height);
        }
    }
    return bmp;
}

Bitmap ProceduralTexture::Rainbow(int height) {
    Bitmap bmp;
    constexpr int kWidth = 4;
    bmp.Resize(kWidth, height, 4);
    for (int y = 0; y < height; ++y) {
        // The hue stops one step short of a full turn, so the last row meets the first without a
        // repeated colour when the strip wraps.
        const Color c = HsvToRgb(static_cast<float>(y) / height, 1.0f, 1.0f);
        for (int x = 0; x < kWidth; ++x) {
            std::uint8_t* px = &bmp.pixels[(static_cast<std::size_t>(y) * kWidth + x) * 4];
            px[0] = Byte(c.r);
            px[1] = Byte(c.g);
            px[2] = Byte(c.b);
            px[3] = 255;
        }
    }
    return bmp;
}

Bitmap ProceduralTexture::MedalIcon(int size) {
    constexpr float kRimFrom = 0.8f;   // of the radius: the rim starts here
    constexpr float kGrooveAt = 0.62f;
    constexpr float kGrooveHalfWidth = 0.03f;
    Bitmap bmp;
    bmp.Resize(size, size, 4);
    const float half = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f - half) / half;
            const float dy = (static_cast<float>(y) + 0.5f - half) / half;
            const float r = std::sqrt(dx * dx + dy * dy);
            // One pixel of soft edge, so the disc is not jagged at small sizes.
            const float coverage = std::clamp((1.0f - r) * half, 0.0f, 1.0f);
            float shade = r >= kRimFrom ? 0.72f : 1.0f;
            if (std::abs(r - kGrooveAt) < kGrooveHalfWidth) shade = 0.8f;
            std::uint8_t* px = &bmp.pixels[(static_cast<std::size_t>(y) * size + x) * 4];
            px[0] = px[1] = px[2] = Byte(shade);
            px[3] = Byte(coverage);
        }
    }
    return bmp;
}

Bitmap ProceduralTexture::LitButton(int width, int height) {
    constexpr float kBezelFrom = 0.8f;  // of the dome's half height: the bezel starts here
    Bitmap bmp;
    bmp.Resize(width, height, 4);
    // Lengths in button heights from the centre; a pill's straight middle stretches across.
    const float h = static_cast<float>(std::max(height, 1));
    const float straight = std::max(0.0f, static_cast<float>(width - height)) * 0.5f / h;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float qx = (static_cast<float>(x) + 0.5f - static_cast<float>(width) * 0.5f) / h;
            const float dy = 0.5f - (static_cast<float>(y) + 0.5f) / h;  // rows run top to bottom
            const float dx = std::copysign(std::max(std::fabs(qx) - straight, 0.0f), qx);
            const float d = std::sqrt(dx * dx + dy * dy) * 2.0f;  // 1 at the edge
            float shade;
            if (d > kBezelFrom) {
                shade = 0.45f + 0.5f * std::clamp(dy * 2.0f + 0.5f, 0.0f, 1.0f);
            } else {
                const float dome = 0.62f + 0.38f * (1.0f - d / kBezelFrom);
                const float hx = dx + 0.16f, hy = dy - 0.18f;
                const float highlight = std::exp(-(hx * hx * 40.0f + hy * hy * 90.0f));
                const float edge = std::exp(-std::pow((d - kBezelFrom) * 30.0f, 2.0f)) * 0.5f;
                shade = dome * (1.0f - edge) + highlight;
            }
            std::uint8_t* px = &bmp.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = px[1] = px[2] = Byte(shade);
            px[3] = Byte(std::clamp((1.0f - d) / 0.02f + 0.5f, 0.0f, 1.0f));
        }
    }
    return bmp;
}

}  // namespace medal
