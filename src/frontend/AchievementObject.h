#pragma once
#include <string>

#include "platform/Component.h"

namespace medal {

class Image;
class Text;

// One row of the achievements window: locked it shows its scene look, unlocked its title and
// how it was earned.
class AchievementObject : public Component {
public:
    Image* labelImage = nullptr;
    Text* nameText = nullptr;
    Text* guideText = nullptr;
    std::string name;   // the title
    std::string guide;  // how it is earned

    // Shows the row as earned.
    void SetText();
};

}  // namespace medal
