#pragma once
#include <array>
#include <vector>

#include "platform/Component.h"
#include "platform/ui/Sprite.h"

namespace medal {

class BingoLine;
class CanvasGroup;
class Image;
class JPCMain;
class Text;
class TextEffect;

// The bingo chance: the ring's pockets become the numbers 1 to 20 and the ball opens the square
// of the pocket it falls into on the saved board of twenty squares. One completed line pays 500
// medals, two 1500, three the bingo jackpot of 5000; completed lines are closed again.
class BingoChance : public Component {
public:
    static constexpr int SQUARES = 20;
    static constexpr int LINES = 12;
    static constexpr int JACKPOT = 5000;

    std::array<BingoLine*, LINES> bingoLines{};
    std::array<Sprite, 2> iconSprites{};  // closed, open
    std::array<Image*, SQUARES> iconImages{};
    std::array<Text*, SQUARES> iconNumberTexts{};
    std::array<TextEffect*, SQUARES> reachTexts{};
    JPCMain* jpcMain = nullptr;
    Image* getIcon = nullptr;             // its child "HitNumberText" shows the number drawn
    CanvasGroup* getIconGroup = nullptr;
    CanvasGroup* bingoAnchorGroup = nullptr;
    Image* pressEffect = nullptr;  // a flash of light over the square being opened
    TextEffect* bingoLineText = nullptr;
    std::vector<int> hitLineList;

    // Refuses a board whose lines could not be cleared: every line must name at least the four
    // squares the clearing reads, each a square of the board.
    static void CheckLines(const std::array<BingoLine*, LINES>& lines);
    // True when a line through square `no` is complete in `squares`.
    static bool ReachCheck(int no, const std::array<bool, SQUARES>& squares);

    // The bingo ball fell into the pocket of square `no`.
    Routine<> Trigger(int no);
    void LineCheck();
    void BoardUpdate();
    // Marks every closed square that would complete a line, on a copy of the board.
    void ShowReaches();

    void Start() override;

private:
    // The prize of the square just drawn, decided and counted before the board is saved.
    int Prize(bool opened) const;
    void HideReaches();
    void PlayPress(const Vec3& at);
};

}  // namespace medal
