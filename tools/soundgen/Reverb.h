#pragma once
#include <cstddef>
#include <vector>

namespace medal::soundgen {

// A stereo room after the classic Schroeder-Moorer design: eight damped comb filters in parallel
// and four all-pass filters in series per side, with slightly different lengths left and right so
// that a mono send comes back wide.
class Reverb {
public:
    // roomSize 0..1 sets the decay (about 1 s at 0.5, 3 s at 0.85); damping 0..1 dulls the tail.
    Reverb(double rate, float roomSize, float damping);

    // Adds the wet response to `in` into outLeft/outRight (all of the same length) at `wet` level.
    void Process(const std::vector<float>& in, std::vector<float>& outLeft, std::vector<float>& outRight,
                 float wet);

private:
    struct Comb {
        std::vector<float> line;
        std::size_t pos = 0;
        float store = 0.0f;
    };
    struct AllPass {
        std::vector<float> line;
        std::size_t pos = 0;
    };
    struct Side {
        std::vector<Comb> combs;
        std::vector<AllPass> allPasses;
    };

    float Run(Side& side, float x);

    Side left_, right_;
    float feedback_;
    float damping_;
};

}  // namespace medal::soundgen
