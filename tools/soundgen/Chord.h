#pragma once
#include <array>

namespace medal::soundgen {

using Scale = std::array<int, 7>;   // semitones of the seven degrees above the tonic

inline constexpr Scale kMajor = {0, 2, 4, 5, 7, 9, 11};
inline constexpr Scale kMinor = {0, 2, 3, 5, 7, 8, 10};
inline constexpr Scale kHarmonicMinor = {0, 2, 3, 5, 7, 8, 11};
inline constexpr Scale kDorian = {0, 2, 3, 5, 7, 9, 10};
inline constexpr Scale kMixolydian = {0, 2, 4, 5, 7, 9, 10};
inline constexpr Scale kLydian = {0, 2, 4, 6, 7, 9, 11};

enum class ChordType { Diatonic, Diatonic7, Major, Minor, Dom7, Maj7, Min7, Sus4, Dim, Aug };

// A chord on a degree of the key (0 = tonic); Diatonic stacks thirds of the scale, the other
// types fix their intervals so that borrowed chords (a major V in minor, a flat VII) are possible.
struct Chord {
    int degree = 0;
    ChordType type = ChordType::Diatonic;
    int accidental = 0;   // semitones added to the root, e.g. -1 for a flat VII
};

}  // namespace medal::soundgen
