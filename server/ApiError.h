#pragma once
#include <string>

namespace medal {

// A refused request: the HTTP status, a stable machine-readable code and a sentence for people.
struct ApiError {
    int status = 400;
    std::string code;
    std::string message;
};

}  // namespace medal
