#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/Sprite.h"

namespace medal {

class Image;
class Text;
class Transform;

// The centre slot's stock queue and its icons: a checker medal adds a stock of level 1, or
// upgrades one when the queue is full; a spin takes the front stock onto the spinning place and
// the queue slides up behind it. Icons come from a fixed pool, so a busy checker allocates nothing.
class SlotStock : public Component {
public:
    static constexpr int MAX_STOCK = 8;
    static constexpr int MAX_LEVEL = 5;
    static constexpr float ICON_SECONDS = 0.2f;

    // One icon of the pool: the stock's picture and its level written on it.
    struct StockParameter {
        Image* stockImage = nullptr;
        Text* stockLvText = nullptr;
    };

    std::array<Sprite, MAX_LEVEL + 1> stockSprites{};            // indexed by level
    std::array<Vec3, MAX_STOCK + 1> stockPositions{};            // 0: being spun; 1..8: the queue
    std::vector<StockParameter> stockParameters;                 // at least MAX_STOCK + 1
    Image* mainStockImage = nullptr;
    Text* oddsText = nullptr;
    const WaitSeconds removeWait{ICON_SECONDS};
    std::vector<StockParameter*> useStockObjList;                // parallel to the saved queue
    int addStockCalls = 0;                                       // how often the checker asked for a stock

    void AddStock();
    Routine<> RemoveStock();

    void Start() override;
    void OnDisable() override;

private:
    StockParameter* TakeIcon(int place);
    void ShowLevel(StockParameter& icon, int level);
};

}  // namespace medal
