#pragma once
#include "platform/Bitmap.h"
#include "platform/Component.h"

namespace medal {

// The painted textures of the cabinet, drawn in code: the playfield's starred board and the
// backboard behind the shelf. The cabinet's materials borrow them for as long as the scene lives.
class CabinetArt : public Component {
public:
    CabinetArt();

    Bitmap playfield;  // one tile of the board: navy with gold stars
    Bitmap backboard;  // purple to magenta with slanted light stripes
};

}  // namespace medal
