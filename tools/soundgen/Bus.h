#pragma once
#include <cstddef>
#include <vector>

namespace medal::soundgen {

// A stereo float buffer that voices are mixed into, with the finishing steps every clip goes
// through before it is written.
class Bus {
public:
    Bus(double rate, std::size_t frames);

    double rate() const { return rate_; }
    std::size_t frames() const { return left_.size(); }
    std::size_t FrameAt(double seconds) const;
    std::vector<float>& left() { return left_; }
    std::vector<float>& right() { return right_; }
    const std::vector<float>& left() const { return left_; }
    const std::vector<float>& right() const { return right_; }

    // Mixes a mono signal in at `atFrame`, panned -1 (left) .. +1 (right) at equal power. What
    // runs past the end is dropped.
    void Add(const std::vector<float>& mono, std::size_t atFrame, float gain, float pan);
    void AddBus(const Bus& other, float gain);

    // Folds everything past `loopFrames` back onto the start and cuts the buffer there, so that
    // notes and echoes still sounding at the end of a loop carry on into its beginning: played
    // in a loop, the clip is then seamless to the sample.
    void WrapInto(std::size_t loopFrames);
    void Scale(float gain);
    // Memoryless soft saturation above `knee`: peaks are tamed without changing the loop.
    void SoftLimit(float knee, float ceiling);
    void FadeOut(double seconds);
    void FadeIn(double seconds);

    float Peak() const;
    double Rms() const;

private:
    double rate_;
    std::vector<float> left_, right_;
};

// Adds `src` into `dst` starting at `at`, dropping what runs past the end.
void MixInto(std::vector<float>& dst, const std::vector<float>& src, std::size_t at, float gain);

}  // namespace medal::soundgen
