/*
 * Keeps the saved list of stock levels and the icons that show it in step. Start rebuilds the
 * icons from the saved list, AddStock appends or upgrades an entry, and RemoveStock drops the
 * front of both lists. An icon is free when its object is inactive, so activating and deactivating
 * it is all the pool's bookkeeping. Entry k of the queue rests at stockPositions[k + 1], as place
 * 0 belongs to the stock being spun.
 */
#include "pusher/SlotStock.h"

#include <algorithm>
#include <string>

#include "core/SaveLoad.h"
#include "core/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal {

namespace {
constexpr float kCheckerVolume = 0.5f;
constexpr Vec3 kPunch{0.2f, 0.2f, 0.0f};
}  // namespace

void SlotStock::Start() {
    std::vector<int>& stocks = SaveLoad::I()->pusherData.slotStockList;
    // The queue never holds more than MAX_STOCK, so a checker medal adding a stock mid-game
    // needs no heap block.
    stocks.reserve(MAX_STOCK);
    useStockObjList.reserve(MAX_STOCK + 1);
    // A damaged record may carry more stocks or levels out of range: keep what the queue can hold.
    if (stocks.size() > MAX_STOCK) stocks.resize(MAX_STOCK);
    for (std::size_t n = 0; n < stocks.size(); ++n) {
        stocks[n] = std::clamp(stocks[n], 1, MAX_LEVEL);
        StockParameter* icon = TakeIcon(static_cast<int>(n) + 1);
        ShowLevel(*icon, stocks[n]);
        useStockObjList.push_back(icon);
    }
}

void SlotStock::OnDisable() {
    TweenManager& tweens = TweenManager::I();
    for (StockParameter& icon : stockParameters) tweens.Kill(&icon.stockImage->transform());
    if (mainStockImage) tweens.Kill(&mainStockImage->transform());
}

// Hands out the first inactive icon, already placed and activated, or null if all are in use. The
// place must lie within 0 to MAX_STOCK.
SlotStock::StockParameter* SlotStock::TakeIcon(int place) {
    for (StockParameter& icon : stockParameters) {
        GameObject& object = icon.stockImage->gameObject();
        if (object.activeSelf()) continue;
        object.transform().localPosition = stockPositions[static_cast<std::size_t>(place)];
        object.SetActive(true);
        return &icon;
    }
    return nullptr;
}

void SlotStock::ShowLevel(StockParameter& icon, int level) {
    icon.stockLvText->SetText(std::to_string(level));
    icon.stockImage->sprite = stockSprites[static_cast<std::size_t>(level)];
}

void SlotStock::AddStock() {
    ++addStockCalls;
    std::vector<int>& stocks = SaveLoad::I()->pusherData.slotStockList;
    TweenManager& tweens = TweenManager::I();
    std::size_t index = 0;
    if (stocks.size() < MAX_STOCK) {
        stocks.push_back(1);
        index = stocks.size() - 1;
        if (StockParameter* icon = TakeIcon(static_cast<int>(stocks.size()))) {
            useStockObjList.push_back(icon);
            Transform& rect = icon->stockImage->transform();
            rect.localScale = Vec3(0.0f);
            tweens.Scale(rect, 1.0f, ICON_SECONDS).SetEase(Ease::OutBack);
        }
    } else {
        // A full queue upgrades its rearmost stock of the lowest level below the top one.
        bool upgraded = false;
        // Goes through the levels from the lowest and through each from the back: with
        // 2,1,1,3,2,2,2,2 the third entry becomes 2. If all are at MAX_LEVEL nothing changes and
        // no sound plays.
        for (int level = 1; level < MAX_LEVEL && !upgraded; ++level) {
            for (int k = MAX_STOCK - 1; k >= 0; --k) {
                if (stocks[static_cast<std::size_t>(k)] != level) continue;
                index = static_cast<std::size_t>(k);
                ++stocks[index];
                upgraded = true;
                break;
            }
        }
        if (!upgraded) return;
        if (index < useStockObjList.size()) {
            Transform& rect = useStockObjList[index]->stockImage->transform();
            // A pop-in still running on this icon would otherwise go on writing the same scale as
            // the new one.
            tweens.Kill(&rect);
            rect.localScale = Vec3(0.0f);
            tweens.Scale(rect, 1.0f, ICON_SECONDS).SetEase(Ease::OutBack);
        }
    }
    // A stock added while no icon was free has no entry in the icon list, hence the bounds check.
    if (index < useStockObjList.size()) ShowLevel(*useStockObjList[index], stocks[index]);
    SoundManager::I()->SE_Play(SE_Code::チェッカー, kCheckerVolume);
}

Routine<> SlotStock::RemoveStock() {
    std::vector<int>& stocks = SaveLoad::I()->pusherData.slotStockList;
    TweenManager& tweens = TweenManager::I();
    Transform& main = mainStockImage->transform();
    tweens.Kill(&main);
    main.localScale = Vec3(1.0f);
    tweens.PunchScale(main, kPunch, ICON_SECONDS, 10, 1.0f);
    // The whole queue slides one place forward; the front icon moves onto the spinning place.
    for (std::size_t k = 0; k < useStockObjList.size(); ++k) {
        tweens.LocalMove(useStockObjList[k]->stockImage->transform(), stockPositions[k], ICON_SECONDS)
            .SetEase(Ease::Linear);
    }
    if (stocks.empty() || useStockObjList.empty()) co_return;
    StockParameter* removed = useStockObjList.front();
    // Both lists shrink before the wait, so an AddStock during it already sees the shorter queue.
    // The removed icon stays active until the slide is over, which keeps TakeIcon from reusing it;
    // this is why the pool needs one icon more than MAX_STOCK.
    useStockObjList.erase(useStockObjList.begin());
    stocks.erase(stocks.begin());
    co_await removeWait;
    tweens.Kill(&removed->stockImage->transform());
    removed->stockImage->gameObject().SetActive(false);
}

}  // namespace medal
