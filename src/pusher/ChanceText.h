#pragma once
#include <string>
#include <string_view>
#include <utility>

#include "core/FontManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

// A text of the jackpot lotteries' screens: in the Samarin font with one of its looks, coloured.
inline Text& ChanceWords(GameObject& parent, std::string name, const UiRectSpec& rect, std::string_view text, float size,
                         const Color& color, FontManager::SamarinType look = FontManager::SamarinType::Default) {
    FontManager& fonts = *FontManager::I();
    Text& t = UiFactory::CreateText(parent, std::move(name), rect, text, size, fonts.GetFontAsset(FontManager::AssetType::Samarin));
    t.color = color;
    t.look = fonts.GetSamarinMaterial(look);
    return t;
}

}  // namespace medal
