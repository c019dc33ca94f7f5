#pragma once
#include "platform/Component.h"

namespace medal {

struct TableLedger;

// The parent of the table's pooled medals and balls inside the pusher scene, whose physics world
// they must share. It hands itself to the resident pool when it is born and takes the pool's
// objects with it when the scene goes away.
class TablePool : public Component {
public:
    TableLedger* ledger = nullptr;

    void Awake() override;
    void OnDestroy() override;
};

}  // namespace medal
