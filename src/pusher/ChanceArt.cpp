#include "pusher/ChanceArt.h"

#include <algorithm>
#include <cmath>

#include "platform/Math.h"
#include "platform/render/ProceduralTexture.h"

namespace medal {

namespace {
constexpr int kStockPixels = 64;
constexpr float kStockFace = 0.8f;
constexpr int kLampPixels = 48;
constexpr float kLampOffRim = 0.86f;  // share of the radius inside the unlit lamp's rim
constexpr int kTicketWidth = 96;
constexpr int kTicketHeight = 60;

// Ticket colours by kind: gold, blue, pink.
constexpr std::array<Vec3, 3> kTicketColors = {Vec3{0.95f, 0.75f, 0.1f}, Vec3{0.3f, 0.6f, 1.0f}, Vec3{1.0f, 0.35f, 0.75f}};

std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

// `rgb` with the coverage of a shape's soft edge as alpha.
void Put(Bitmap& b, int x, int y, const Vec3& rgb, float coverage) {
    std::uint8_t* p = &b.pixels[(static_cast<std::size_t>(y) * b.width + x) * 4];
    for (int c = 0; c < 3; ++c) p[c] = Byte(rgb[c]);
    p[3] = Byte(coverage);
}
}  // namespace

ChanceArt::ChanceArt() {
    for (std::size_t level = 0; level < stockLevels.size(); ++level) {
        stockLevels[level] = ProceduralTexture::MedalFace(static_cast<int>(level), kStockPixels, kStockFace);
    }
    // A lamp: a bright disc with a hot centre and a soft edge. Unlit, the disc is dark and only
    // its rim catches the light, so that it still shows where it stands.
    lamp.Resize(kLampPixels, kLampPixels, 4);
    lampOff.Resize(kLampPixels, kLampPixels, 4);
    for (int y = 0; y < kLampPixels; ++y) {
        for (int x = 0; x < kLampPixels; ++x) {
            const float dx = (x + 0.5f) / kLampPixels - 0.5f, dy = (y + 0.5f) / kLampPixels - 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy) * 2.0f;
            const float edge = (1.0f - r) * 12.0f;
            Put(lamp, x, y, Vec3(1.0f - 0.35f * r), edge);
            Put(lampOff, x, y, Vec3(r > kLampOffRim ? 0.55f : 0.22f), edge);
        }
    }
    // A ticket: a rounded rectangle with a lighter band across its middle.
    constexpr float kCorner = 12.0f;
    for (std::size_t kind = 0; kind < tickets.size(); ++kind) {
        Bitmap& ticket = tickets[kind];
        ticket.Resize(kTicketWidth, kTicketHeight, 4);
        for (int y = 0; y < kTicketHeight; ++y) {
            for (int x = 0; x < kTicketWidth; ++x) {
                const float cx = std::max({kCorner - x, x - (kTicketWidth - 1 - kCorner), 0.0f});
                const float cy = std::max({kCorner - y, y - (kTicketHeight - 1 - kCorner), 0.0f});
                const float edge = kCorner - std::sqrt(cx * cx + cy * cy);
                const float band = std::fabs((y + 0.5f) / kTicketHeight - 0.5f) < 0.18f ? 1.0f : 0.75f;
                Put(ticket, x, y, kTicketColors[kind] * band, edge);
            }
        }
    }
}

}  // namespace medal
