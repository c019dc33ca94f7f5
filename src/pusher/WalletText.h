#pragma once
#include <array>

#include "platform/Component.h"

namespace medal {

class Text;

// The medals in the wallet, on the pusher screen, redrawn only when the count changes and
// without building a string.
class WalletText : public Component {
public:
    Text* text = nullptr;

    void LateUpdate() override;

private:
    std::array<int, 9> chars_{};  // the wallet holds at most nine digits
    int shown_ = -1;
};

}  // namespace medal
