#pragma once
#include <vector>

#include "core/FontManager.h"
#include "platform/Component.h"

namespace medal {

class Text;
class TextEffect;

// The jackpot values on the pusher screen, one at a time: every 3 s the next jackpot of the
// scene's sequence shows its title and its present value.
class JPValues : public Component {
public:
    static constexpr float SWITCH_SECONDS = 3.0f;

    std::vector<FontManager::SamarinType> samarinType;
    Text* jpText = nullptr;
    TextEffect* valueText = nullptr;
    int no = 0;
    float frame = 0.0f;

    void Start() override;
    void Update() override;

private:
    void ShowEntry();
};

}  // namespace medal
