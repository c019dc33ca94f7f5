#pragma once
#include <vector>

#include "platform/Component.h"

namespace medal {

class Image;

// One line of the bingo board: the bar drawn over it when it is completed, its shine, and the
// squares it closes again (the first four entries are read).
class BingoLine : public Component {
public:
    static constexpr int CLEARED = 4;  // entries of lineNo the clearing reads

    Image* lineImage = nullptr;
    Image* lineShineImage = nullptr;
    std::vector<int> lineNo;

    void ShowLine();
    void HideLine();
};

}  // namespace medal
