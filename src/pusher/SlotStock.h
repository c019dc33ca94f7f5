#pragma once
#include <vector>

#include "platform/Component.h"

namespace medal {

class Image;

// The centre slot's stock queue as far as the table feeds it: a checker medal adds a stock of
// level 1, or upgrades one when the queue is full. The slot that spends the stocks, and its
// icons, come with the centre slot; until then each place of the queue is a lamp coloured by
// its stock's level.
class SlotStock : public Component {
public:
    static constexpr int MAX_STOCK = 8;
    static constexpr int MAX_LEVEL = 5;

    std::vector<Image*> stockLamps;  // one per place of the queue, front first
    int addStockCalls = 0;           // how often the checker asked for a stock

    void AddStock();
    void Start() override;

private:
    void Draw();
};

}  // namespace medal
