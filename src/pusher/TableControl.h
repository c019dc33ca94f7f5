#pragma once
#include "core/PusherTable.h"

namespace medal {

class AutoEntry;

// The pusher's side of the front end's requests: empties the table into the pools before the
// scene is left, and opens the auto-entry window from the pause menu.
class TableControl : public PusherTable {
public:
    AutoEntry* autoEntry = nullptr;

    void ReturnToPools() override;
    void OpenAutoEntry() override;
};

}  // namespace medal
