/*
 * Puts a pooled tile into a grid cell, then moves, tints and frees it with tweens. Activation
 * brings the tile into use; StartFall, DeleteSymbol and Remove free it again by making its object
 * inactive. moveFlag is raised when a tweened movement starts and lowered by its completion
 * callback, so the tile counts as moving until then. Movement tweens are keyed by the transform,
 * tint tweens by the tile itself.
 */
#include "videoslot/VS_Symbol.h"

#include "platform/GameObject.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "videoslot/VS_Main.h"
#include "videoslot/VideoSlotLayout.h"

namespace medal {

namespace {
constexpr float kFallOutSeconds = 0.5f;
constexpr float kFallSeconds = 0.5f;
constexpr float kDeleteSeconds = 0.5f;
constexpr float kHitSeconds = 0.2f;
constexpr float kHitScale = 1.1f;
constexpr float kNormalTint = 0.5f;  // grey (0.5, 0.5, 0.5): the normal look
constexpr float kDimTint = 0.2f;     // outside the won lines while they are shown
constexpr float kLitTint = 1.0f;     // white: a tile of a won line
}  // namespace

// Column 2, row 1 is the origin and rows count upwards: column 0, row 0 lies two pitches left and
// one down.
Vec3 VS_Symbol::CellPosition(int x, int y) {
    return {kSlotLayout.cellPitch * x - 2.0f * kSlotLayout.cellPitch, kSlotLayout.cellPitch * y - kSlotLayout.cellPitch,
            0.0f};
}

// Scale is reset because DeleteSymbol leaves a freed tile at 0. The type comes from cell.type, but
// the look from cell.picture.
void VS_Symbol::Activation(int x, int y, const SlotEngine::Cell& cell) {
    arrayNo_x = x;
    arrayNo_y = y;
    hitFlag = false;
    moveFlag = false;
    transform().localScale = Vec3{1.0f};
    transform().SetLocalEulerAngles({0.0f, 0.0f, 0.0f});
    transform().localPosition = CellPosition(x, y);
    type = cell.type;
    const SymbolLook& look = kSlotLayout.symbolLooks[Index(cell.picture)];
    face_ = look.face;
    mark_ = look.markColor;
    symbolText->SetText(look.mark);
    SetTint(kNormalTint);
    wildText->SetEnabled(cell.extraWild());
    pressEffect->SetEnabled(false);
    gameObject().SetActive(true);
}

void VS_Symbol::StartFall() {
    moveFlag = true;
    // A tile in row 2 goes from +1 pitch to -2, one pitch below row 0.
    const float endY = transform().localPosition.y - 3.0f * kSlotLayout.cellPitch;
    TweenManager::I()
        .LocalMoveAxis(transform(), Axis::Y, endY, kFallOutSeconds)
        .SetEase(Ease::InQuart)
        .OnComplete([this] {
            moveFlag = false;
            gameObject().SetActive(false);
        });
}

void VS_Symbol::Fall(int row) {
    arrayNo_y = row;
    const Vec3 target = CellPosition(arrayNo_x, row);
    // Rows above the window are placed without a tween, so moveFlag is not raised for them.
    if (row >= SlotTables::VIEW_ROWS) {
        transform().localPosition = target;
        return;
    }
    moveFlag = true;
    TweenManager::I().LocalMove(transform(), target, kFallSeconds).OnComplete([this] { moveFlag = false; });
}

void VS_Symbol::DeleteSymbol() {
    moveFlag = true;
    hitFlag = false;
    TweenManager::I().Scale(transform(), 0.0f, kDeleteSeconds);
    TweenManager::I()
        .LocalRotate(transform(), {0.0f, 0.0f, -360.0f}, kDeleteSeconds, RotateMode::FullTurns)
        .OnComplete([this] {
            gameObject().SetActive(false);
            moveFlag = false;
        });
}

void VS_Symbol::Remove() {
    // Stops the movement first, or it would go on acting on a tile that may be in use again.
    TweenManager::I().Kill(&transform());
    wildText->SetEnabled(false);
    moveFlag = false;
    gameObject().SetActive(false);
}

void VS_Symbol::SetTint(float level) {
    tint_ = level;
    symbolImage->color = Color{face_.r * level, face_.g * level, face_.b * level, 1.0f};
    symbolText->color = Color{mark_.r * level, mark_.g * level, mark_.b * level, 1.0f};
}

void VS_Symbol::HitAnimation() {
    TweenManager::I().Scale(transform(), kHitScale, kHitSeconds);
    // Starts from the present level: 0.2 after Dim, 0.5 in the normal look.
    TweenManager::I().Value(this, tint_, kLitTint, kHitSeconds, [this](float level) { SetTint(level); });
    pressEffect->SetEnabled(true);
}

void VS_Symbol::StateReset() {
    // A tint tween left running would overwrite the normal grey set below.
    TweenManager::I().Kill(this);
    transform().localScale = Vec3{1.0f};
    SetTint(kNormalTint);
    pressEffect->SetEnabled(false);
}

void VS_Symbol::Dim() { SetTint(kDimTint); }

void VS_Symbol::OnDestroy() {
    TweenManager::I().Kill(this);
    TweenManager::I().Kill(&transform());
}

}  // namespace medal
