#include "pusher/SlotStock.h"

#include <array>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/ui/Image.h"

namespace medal {

namespace {
// Lamp colours by stock level 0 (empty) to 5.
constexpr std::array<Color, SlotStock::MAX_LEVEL + 1> kLevelColors = {
    Color{0.12f, 0.12f, 0.16f, 0.8f}, Color{0.2f, 0.55f, 1.0f, 1.0f}, Color{0.2f, 0.9f, 0.4f, 1.0f},
    Color{1.0f, 0.85f, 0.2f, 1.0f},   Color{1.0f, 0.45f, 0.1f, 1.0f}, Color{1.0f, 0.2f, 0.6f, 1.0f},
};
}  // namespace

void SlotStock::Start() {
    // The queue never holds more than MAX_STOCK, so a checker medal adding a stock mid-game
    // needs no heap block.
    SaveLoad::I()->pusherData.slotStockList.reserve(MAX_STOCK);
    Draw();
}

void SlotStock::AddStock() {
    ++addStockCalls;
    std::vector<int>& stocks = SaveLoad::I()->pusherData.slotStockList;
    if (static_cast<int>(stocks.size()) < MAX_STOCK) {
        stocks.push_back(1);
    } else {
        // A full queue upgrades its rearmost stock of the lowest level below the top one.
        bool upgraded = false;
        for (int level = 1; level < MAX_LEVEL && !upgraded; ++level) {
            for (int i = MAX_STOCK - 1; i >= 0; --i) {
                if (stocks[static_cast<std::size_t>(i)] != level) continue;
                ++stocks[static_cast<std::size_t>(i)];
                upgraded = true;
                break;
            }
        }
        if (!upgraded) return;
    }
    Draw();
    SoundManager::I()->SE_Play(SE_Code::チェッカー, 0.5f);
}

void SlotStock::Draw() {
    const std::vector<int>& stocks = SaveLoad::I()->pusherData.slotStockList;
    for (std::size_t i = 0; i < stockLamps.size(); ++i) {
        const int level = i < stocks.size() ? stocks[i] : 0;
        stockLamps[i]->color = kLevelColors[static_cast<std::size_t>(level < 0 || level > MAX_LEVEL ? 0 : level)];
    }
}

}  // namespace medal
