#pragma once
#include <array>

#include "platform/Singleton.h"
#include "platform/text/TextLook.h"

namespace medal {

class Font;

// Hands out the two display fonts and their prepared text looks, so that every text of a kind
// (a jackpot title, a chance banner, a result) looks the same in every scene.
class FontManager : public Singleton<FontManager> {
public:
    enum class AssetType { Samarin = 0, Blacksmith = 1 };
    enum class SamarinType {
        Default = 0,
        ChanceMessage = 1,
        GoldJP = 2,
        SilverJP = 3,
        SuperJP = 4,
        PremiumJP = 5,
        GoldText = 6,
        Bingo = 7,
        Orvel = 8,
        Next = 9,
    };
    enum class BlacksmithType { Default = 0, GoldText = 1, SilverText = 2 };

    FontManager();

    std::array<const Font*, 2> fontAssets{};
    std::array<TextLook, 10> samarinMaterials;
    std::array<TextLook, 3> blacksmithMaterials;

    const Font* GetFontAsset(AssetType type) const;
    // Texts keep the pointer: the looks live as long as the resident object.
    const TextLook* GetSamarinMaterial(SamarinType type) const;
    const TextLook* GetBlacksmithMaterial(BlacksmithType type) const;
};

}  // namespace medal
