#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class Button;
class Image;
class ScrollRect;
class Text;
class Transform;
class VS_Main;

// The pay-table window: every pay at the current bet.
class VS_Information : public Component {
public:
    std::array<Text*, 27> oddsValueTexts{};  // symbol i (cherry to wild), j for 3, 4, 5: index 3 i + j
    VS_Main* vs_Main = nullptr;
    Transform* windowRectTF = nullptr;
    ScrollRect* scrollRect = nullptr;
    Image* filterImage = nullptr;
    Button* closeButton = nullptr;

    void Start() override;
    void ShowWindow();
    void CloseWindow();
    void OnDestroy() override;

private:
    void WriteOdds();
};

}  // namespace medal
