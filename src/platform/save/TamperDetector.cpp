/*
 * Joins a detection and a handler that may arrive in either order, and calls the handler once both
 * are there.
 */
#include "platform/save/TamperDetector.h"

#include <random>
#include <utility>

namespace medal {

namespace {

std::uint64_t RandomKey() {
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

TamperDetector::TamperDetector() : key_(RandomKey()) {}

void TamperDetector::Start(Handler onDetected) {
    handler_ = std::move(onDetected);
    started_ = true;
    Deliver();
}

void TamperDetector::Report() {
    detected_ = true;
    Deliver();
}

void TamperDetector::Deliver() {
    if (!started_ || !detected_ || delivered_ || !handler_) return;
    // Set before the call, so a handler that causes another Report is not entered again.
    delivered_ = true;
    handler_();
}

}  // namespace medal
