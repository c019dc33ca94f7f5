#include "core/FontManager.h"

#include "platform/text/FontLibrary.h"

namespace medal {

namespace {

// fontconfig patterns of the two display faces, by AssetType: a tall condensed face for
// numbers and banners, a rounded one for result texts.
constexpr std::array<const char*, 2> kFontPatterns = {"Bebas Neue", "Comfortaa:weight=bold"};

constexpr Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kGold{1.0f, 0.84f, 0.25f, 1.0f};
constexpr Color kDarkGold{0.35f, 0.18f, 0.0f, 1.0f};
constexpr Color kSilver{0.9f, 0.93f, 1.0f, 1.0f};
constexpr Color kDarkSilver{0.2f, 0.24f, 0.34f, 1.0f};

// Face, outline, outline width, glow, glow width (design units), by SamarinType.
const std::array<TextLook, 10> kSamarinLooks = {{
    {kWhite, kBlack, 3.0f, {1.0f, 1.0f, 1.0f, 0.0f}, 0.0f},                 // Default
    {kWhite, {0.45f, 0.0f, 0.6f, 1.0f}, 4.0f, {1.0f, 0.3f, 1.0f, 0.8f}, 10.0f},  // ChanceMessage
    {kGold, kDarkGold, 4.0f, {1.0f, 0.7f, 0.1f, 0.8f}, 12.0f},              // GoldJP
    {kSilver, kDarkSilver, 4.0f, {0.75f, 0.85f, 1.0f, 0.8f}, 12.0f},        // SilverJP
    {{1.0f, 0.45f, 0.35f, 1.0f}, {0.4f, 0.0f, 0.0f, 1.0f}, 4.0f, {1.0f, 0.2f, 0.1f, 0.8f}, 12.0f},  // SuperJP
    {{0.95f, 0.6f, 1.0f, 1.0f}, {0.3f, 0.0f, 0.4f, 1.0f}, 4.0f, {0.8f, 0.3f, 1.0f, 0.8f}, 12.0f},   // PremiumJP
    {kGold, kDarkGold, 3.0f, {1.0f, 0.8f, 0.3f, 0.5f}, 6.0f},               // GoldText
    {{0.45f, 1.0f, 0.55f, 1.0f}, {0.0f, 0.3f, 0.1f, 1.0f}, 4.0f, {0.3f, 1.0f, 0.4f, 0.7f}, 10.0f},  // Bingo
    {{0.45f, 0.85f, 1.0f, 1.0f}, {0.0f, 0.2f, 0.4f, 1.0f}, 4.0f, {0.2f, 0.7f, 1.0f, 0.7f}, 10.0f},  // Orvel
    {{1.0f, 1.0f, 0.4f, 1.0f}, {0.6f, 0.0f, 0.0f, 1.0f}, 4.0f, {1.0f, 0.5f, 0.0f, 0.6f}, 8.0f},     // Next
}};

// By BlacksmithType.
const std::array<TextLook, 3> kBlacksmithLooks = {{
    {kWhite, kBlack, 2.0f, {1.0f, 1.0f, 1.0f, 0.0f}, 0.0f},       // Default
    {kGold, kDarkGold, 3.0f, {1.0f, 0.75f, 0.2f, 0.6f}, 8.0f},    // GoldText
    {kSilver, kDarkSilver, 3.0f, {0.8f, 0.9f, 1.0f, 0.6f}, 8.0f},  // SilverText
}};

template <class Array, class Enum>
auto* Entry(Array& entries, Enum type) {
    return &entries[static_cast<std::size_t>(type)];
}

}  // namespace

FontManager::FontManager() : samarinMaterials(kSamarinLooks), blacksmithMaterials(kBlacksmithLooks) {
    for (std::size_t i = 0; i < fontAssets.size(); ++i) fontAssets[i] = &FontLibrary::I().Get(kFontPatterns[i]);
}

const Font* FontManager::GetFontAsset(AssetType type) const { return *Entry(fontAssets, type); }

const TextLook* FontManager::GetSamarinMaterial(SamarinType type) const {
    return Entry(samarinMaterials, type);
}

const TextLook* FontManager::GetBlacksmithMaterial(BlacksmithType type) const {
    return Entry(blacksmithMaterials, type);
}

}  // namespace medal
