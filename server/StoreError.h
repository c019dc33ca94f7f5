#pragma once
#include <stdexcept>

namespace medal {

// Raised by a store when its database fails; the service answers 500 and nothing is changed.
class StoreError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace medal
