#pragma once
#include <cstdint>
#include <functional>

namespace medal {

// Gathers reports of in-memory values that were changed behind the program's back (a memory
// editor rewriting the medal count) and tells one handler, once, after it has been started.
// Values guard themselves with CheckedValue and report here when their check copy disagrees.
class TamperDetector {
public:
    using Handler = std::function<void()>;

    TamperDetector();

    // A report that came before the start is handed over at the start.
    void Start(Handler onDetected);
    // Called by a value that found itself altered; tests call it to play a detection.
    void Report();

    bool started() const { return started_; }
    bool detected() const { return detected_; }
    // Scrambles the check copies so that a search for a value finds only the value itself.
    std::uint64_t key() const { return key_; }

private:
    void Deliver();

    Handler handler_;
    std::uint64_t key_;
    bool started_ = false;
    bool detected_ = false;
    bool delivered_ = false;
};

}  // namespace medal
