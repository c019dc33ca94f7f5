/*
 * Carries the engine's line check over to the tiles and the drawn lines. HitLineCheck copies the
 * hits and flags, and the other methods work from that copy, so it must run first after a fall.
 * HideHitLine has to come before the next check replaces the list, or lines already lit would stay
 * on.
 */
#include "videoslot/VS_LineMain.h"

#include "frontend/AchievementManager.h"
#include "platform/GameObject.h"
#include "videoslot/VS_LineEffect.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VS_Symbol.h"

namespace medal {

namespace {
constexpr float kColumnStepSeconds = 0.1f;
constexpr float kShownSeconds = 4.0f;
}  // namespace

void VS_LineMain::HitLineCheck() {
    SlotEngine& engine = vs_Main->engine();
    hitLineList = engine.HitLineCheck();
    for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
        for (int x = 0; x < SlotTables::COLUMNS; ++x) {
            if (VS_Symbol* tile = vs_Main->reelSymbols[y][x]) tile->hitFlag = engine.at(x, y).hitFlag;
        }
    }
}

int VS_LineMain::GetWinValue() {
    for (const HitLine& hit : hitLineList) {
        // A matchCount of 4 means all five columns; extra wilds count too, as their type is wild.
        if (hit.hitType == SymbolType::wild && hit.matchCount == 4) {
            AchievementManager::I()->GetAchievement(Achievement::_5ofWild);
        }
    }
    return vs_Main->engine().GetWinValue(vs_Main->betLV);
}

Routine<> VS_LineMain::ShowHitLine() {
    // The engine numbers lines by their place in its pay lines, so lineEffects must be in that
    // same order.
    for (const HitLine& hit : hitLineList) lineEffects[hit.lineNo]->lineRenderer->SetActive(true);
    for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
        for (VS_Symbol* tile : vs_Main->reelSymbols[y]) {
            if (tile && !tile->hitFlag) tile->Dim();
        }
    }
    for (int x = 0; x < SlotTables::COLUMNS; ++x) {
        for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
            VS_Symbol* tile = vs_Main->reelSymbols[y][x];
            if (tile && tile->hitFlag) tile->HitAnimation();
        }
        // The five column steps take 0.5 seconds, so the whole show lasts about 4.5.
        co_await Wait(kColumnStepSeconds);
    }
    co_await Wait(kShownSeconds);
}

void VS_LineMain::HideHitLine() {
    for (const HitLine& hit : hitLineList) lineEffects[hit.lineNo]->lineRenderer->SetActive(false);
    for (int y = 0; y < SlotTables::VIEW_ROWS; ++y) {
        for (VS_Symbol* tile : vs_Main->reelSymbols[y]) {
            if (tile) tile->StateReset();
        }
    }
}

}  // namespace medal
