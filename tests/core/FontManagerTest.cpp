/*
 * Checks on a booted app that the two display fonts carry the expected family names. The gold and
 * silver materials are compared by content, so two separate but equal ones would fail.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/FontManager.h"
#include "platform/text/Font.h"

namespace medal {
namespace {

TEST(Fonts, TheTwoDisplayFacesAreTheInstalledOnes) {
    testing::TempFolder folder;
    testing::CoreFixture app(folder.path());
    const FontManager& fonts = *FontManager::I();
    EXPECT_EQ(fonts.GetFontAsset(FontManager::AssetType::Samarin)->family(), "Bebas Neue");
    EXPECT_EQ(fonts.GetFontAsset(FontManager::AssetType::Blacksmith)->family(), "Comfortaa");
    EXPECT_NE(*fonts.GetSamarinMaterial(FontManager::SamarinType::GoldJP),
              *fonts.GetSamarinMaterial(FontManager::SamarinType::SilverJP));
}

}  // namespace
}  // namespace medal
