#pragma once
#include "platform/Bitmap.h"
#include "platform/Component.h"

namespace medal {

// The painted textures of the cabinet and its screen, drawn in code. The cabinet's materials and
// the screen's images borrow them for as long as the scene lives. The screen's pictures are
// mostly grey where they should take the colour of their image (a lamp's lens, a button's dome),
// so one picture serves every lamp colour and the option hues.
class CabinetArt : public Component {
public:
    CabinetArt();

    Bitmap playfield;   // one tile of the board: navy with gold stars
    Bitmap backboard;   // purple to magenta with slanted light stripes
    Bitmap shelfTop;    // one tile of the shelf's steel plate: brushed, with a low diamond tread

    Bitmap frontPanel;  // the cabinet's lower front: dark lacquer under a chrome trim, grilles
    Bitmap hudPanel;    // a rounded smoked-glass plate with a bright rim, for the counters
    Bitmap button;      // a round arcade button: chrome bezel, a dome lit from inside (tinted)
    Bitmap lamp;        // a round lamp: bezel and a lens that glows in its image's colour
    Bitmap medalIcon;   // a gold medal, in its own colours
};

}  // namespace medal
