#pragma once
#include "platform/Component.h"
#include "platform/Math.h"
#include "videoslot/SlotEngine.h"

namespace medal {

class Image;
class Text;
class VS_Main;

// One symbol tile of the video slot's window: its picture follows the cell of the rules it
// stands for, and it falls, vanishes and lights up with tweens.
class VS_Symbol : public Component {
public:
    VS_Main* vs_Main = nullptr;
    Image* symbolImage = nullptr;  // the tile's face, tinted grey in its normal look
    Text* symbolText = nullptr;    // the symbol's mark drawn on the face
    Text* wildText = nullptr;      // "WILD" over a tile of the free spins' extra wild
    Image* pressEffect = nullptr;  // a flash behind the tile when it lights up
    SymbolType type = SymbolType::none;
    int arrayNo_x = 0;
    int arrayNo_y = 0;
    bool moveFlag = false;
    bool hitFlag = false;

    // Where the tile of column x and row y sits in the window.
    static Vec3 CellPosition(int x, int y);

    // Places this free tile in a cell showing `cell`'s picture, and activates it.
    void Activation(int x, int y, const SlotEngine::Cell& cell);
    // Drops the tile out of the window (three rows down), then frees it.
    void StartFall();
    // Moves the tile down to `row`: at once above the window, tweened into it.
    void Fall(int row);
    // Shrinks and spins a winning tile away, then frees it.
    void DeleteSymbol();
    // Takes the tile off the grid at once (rows above the window at free-spin award and end).
    void Remove();
    void HitAnimation();
    void StateReset();
    // The dimmed look of a tile outside every won line while the lines are shown.
    void Dim();

    void OnDestroy() override;

private:
    // The picture's own colours times a grey level: 0.5 normal, 0.2 dimmed, 1 lit.
    void SetTint(float level);

    Color face_{1.0f};
    Color mark_{1.0f};
    float tint_ = 0.5f;
};

}  // namespace medal
