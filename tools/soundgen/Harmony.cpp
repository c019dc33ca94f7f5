/*
 * Works out which notes fit the music at a given beat. ChordAt turns the beat into a progression
 * entry, ChordClasses turns that entry into pitch classes counted from the tonic, and RootIn,
 * ChordTones and ScaleTones place those classes on MIDI notes. Nothing changes after construction,
 * so queries may come in any order. The progression needs at least one chord, because its size is
 * the divisor when the beat wraps round.
 */
#include "Harmony.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace medal::soundgen {

namespace {

int Mod12(int v) { return ((v % 12) + 12) % 12; }

std::vector<int> Intervals(ChordType type) {
    switch (type) {
        case ChordType::Major: return {0, 4, 7};
        case ChordType::Minor: return {0, 3, 7};
        case ChordType::Dom7: return {0, 4, 7, 10};
        case ChordType::Maj7: return {0, 4, 7, 11};
        case ChordType::Min7: return {0, 3, 7, 10};
        case ChordType::Sus4: return {0, 5, 7};
        case ChordType::Dim: return {0, 3, 6};
        case ChordType::Aug: return {0, 4, 8};
        // Diatonic chords have no fixed intervals: ChordClasses stacks them from the scale and
        // returns before asking here.
        case ChordType::Diatonic:
        case ChordType::Diatonic7: return {};
    }
    return {};
}

bool Contains(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }

}  // namespace

Harmony::Harmony(int tonicMidi, Scale scale, std::vector<Chord> progression, double beatsPerChord)
    : tonic_(tonicMidi), scale_(scale), progression_(std::move(progression)), beatsPerChord_(beatsPerChord) {}

const Chord& Harmony::ChordAt(double beat) const {
    // The 1e-9 keeps a beat that rounding left just short of a boundary in the new chord. With 4
    // beats per chord and 8 chords, beat 9 gives index 2, and beat -1 gives -1, which wraps to 7.
    const auto index = static_cast<long long>(std::floor(beat / beatsPerChord_ + 1e-9));
    const auto n = static_cast<long long>(progression_.size());
    return progression_[static_cast<std::size_t>(((index % n) + n) % n)];
}

bool Harmony::ChordStartsAt(double beat) const {
    const double pos = beat / beatsPerChord_;
    return std::fabs(pos - std::round(pos)) < 1e-6;
}

int Harmony::RootClass(const Chord& c) const { return Mod12(scale_[Mod12(c.degree) % 7] + c.accidental); }

std::vector<int> Harmony::ChordClasses(double beat) const {
    const Chord& c = ChordAt(beat);
    std::vector<int> classes;
    if (c.type == ChordType::Diatonic || c.type == ChordType::Diatonic7) {
        const int notes = c.type == ChordType::Diatonic7 ? 4 : 3;
        // Stacks thirds by taking every second scale step: degree 4 in major reads steps 4, 6 and
        // 1, giving 7, 11, 2.
        for (int k = 0; k < notes; ++k) classes.push_back(Mod12(scale_[(c.degree + 2 * k) % 7] + c.accidental));
        return classes;
    }
    const int root = RootClass(c);
    for (int i : Intervals(c.type)) classes.push_back(Mod12(root + i));
    return classes;
}

int Harmony::RootIn(double beat, int low) const {
    const int root = ChordClasses(beat).front();
    // With tonic 68, root 9 and low 40, Mod12(37) is 1, so the root lands on 41.
    return low + Mod12(tonic_ + root - low);
}

std::vector<int> Harmony::ChordTones(double beat, int low, int high) const {
    const std::vector<int> classes = ChordClasses(beat);
    std::vector<int> tones;
    for (int m = low; m <= high; ++m)
        if (Contains(classes, Mod12(m - tonic_))) tones.push_back(m);
    return tones;
}

std::vector<int> Harmony::ScaleTones(double beat, int low, int high) const {
    const std::vector<int> chord = ChordClasses(beat);
    const std::vector<int> scale(scale_.begin(), scale_.end());
    // A borrowed chord tone (outside the key) replaces the scale notes a semitone from it, so a
    // passing note never rubs against it.
    std::vector<int> classes = chord;
    for (int s : scale) {
        bool clashes = false;
        // Adding and removing 6 gives the signed distance round the octave, so 11 and 0 count as
        // neighbours. In a minor key the chord 7, 11, 2 therefore drops both 10 and 0.
        for (int c : chord)
            if (!Contains(scale, c) && std::abs(Mod12(c - s + 6) - 6) == 1) clashes = true;
        if (!clashes && !Contains(classes, s)) classes.push_back(s);
    }
    std::vector<int> tones;
    for (int m = low; m <= high; ++m)
        if (Contains(classes, Mod12(m - tonic_))) tones.push_back(m);
    return tones;
}

std::vector<int> Harmony::Voicing(double beat, int centre, int count) const {
    const std::vector<int> tones = ChordTones(beat, centre - 14, centre + 14);
    std::vector<int> best;
    double bestDistance = 1e9;
    // Slides a window over adjacent tones. For C major around 60 it picks 55, 60, 64, whose mean
    // is 59.67. A tie keeps the lower window, and too few tones give an empty result.
    for (std::size_t start = 0; start + count <= tones.size(); ++start) {
        double mean = 0.0;
        for (int k = 0; k < count; ++k) mean += tones[start + k];
        mean /= count;
        if (std::fabs(mean - centre) < bestDistance) {
            bestDistance = std::fabs(mean - centre);
            best.assign(tones.begin() + static_cast<long>(start), tones.begin() + static_cast<long>(start) + count);
        }
    }
    return best;
}

}  // namespace medal::soundgen
