#pragma once
#include "platform/Singleton.h"

namespace medal {

// What the front end asks of the pusher table while the pusher scene is open. The pusher
// implements it, so the menu and the options act on the table without depending on it; outside
// the pusher scene PusherTable::I() is empty.
class PusherTable : public Singleton<PusherTable> {
public:
    // Takes every medal and field ball off the table back into their pools.
    virtual void ReturnToPools() = 0;
    // Opens the table's auto-entry window.
    virtual void OpenAutoEntry() = 0;
};

}  // namespace medal
