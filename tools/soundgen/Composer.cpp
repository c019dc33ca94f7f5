/*
 * Turns a harmony and a choice of style into lists of timed notes and drum hits, with times and
 * lengths in beats. Melody draws its motifs first, then plays them over the chords in eight-bar
 * phrases that each end in a cadence; Drums writes the groove bar by bar and adds fills where
 * asked. The accompaniment asks the harmony again as it moves along, so it follows the chord
 * changes. The methods share the generator rng_, so the order in which parts are requested changes
 * the notes and velocities that come out.
 */
#include "Composer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace medal::soundgen {

namespace {

constexpr int kStepsPerBar = 16;
constexpr int kBeatsPerBar = 4;

// An empty list gives the target back unchanged. On a tie the earlier entry wins, so in an
// ascending list the lower note does: 62 between 60 and 64 gives 60.
int Nearest(const std::vector<int>& tones, int target) {
    int best = tones.empty() ? target : tones.front();
    for (int t : tones)
        if (std::abs(t - target) < std::abs(best - target)) best = t;
    return best;
}

// Moves `steps` places along an ascending list of allowed notes, from the one nearest `pitch`.
int StepFrom(const std::vector<int>& tones, int pitch, int steps) {
    if (tones.empty()) return pitch;
    const int here = Nearest(tones, pitch);
    const auto it = std::find(tones.begin(), tones.end(), here);
    // The index stops at either end of the list instead of wrapping, so a step past the top
    // returns the top note. Callers can detect the edge by getting the same pitch back.
    const long index = std::clamp(static_cast<long>(it - tones.begin()) + steps, 0L, static_cast<long>(tones.size()) - 1);
    return tones[static_cast<std::size_t>(index)];
}

// Steps are sixteenths, so bar 2, step 6 is beat 2 * 4 + 1.5 = 9.5.
double BeatOf(int bar, int step) { return bar * kBeatsPerBar + step / 4.0; }

// MIDI note 69 is the A at 440 Hz, and every 12 semitones double the frequency, so 81 gives 880.
double MidiToHz(int midi) { return 440.0 * std::exp2((midi - 69) / 12.0); }

}  // namespace

// The sum is not clamped, so a hit written at 1.0 can come out slightly louder than that. Each
// call also advances rng_, so adding or removing an event shifts the random choices after it.
float Composer::Humanize(float velocity) { return velocity + static_cast<float>(rng_.Range(-0.04, 0.04)); }

std::vector<NoteEvent> Composer::Bass(BassStyle style, int low) {
    std::vector<NoteEvent> out;
    auto add = [&](double beat, double length, int midi, float velocity) {
        out.push_back({beat, length, midi, Humanize(velocity)});
    };
    for (int bar = 0; bar < bars_; ++bar) {
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            const double b = bar * kBeatsPerBar + beat;
            const int root = harmony_.RootIn(b, low);
            const std::vector<int> tones = harmony_.ChordTones(b, root, root + 12);
            // Counted up from the root, the third chord tone is the fifth of a triad or seventh
            // chord. With fewer tones the perfect fifth, seven semitones up, stands in.
            const int fifth = tones.size() > 2 ? tones[2] : root + 7;
            switch (style) {
                case BassStyle::Root8:
                    add(b, 0.45, root, 0.9f);
                    // The chance is drawn on the last beat only, because the test on beat comes
                    // first and short-circuits.
                    add(b + 0.5, 0.45, beat == 3 && rng_.Chance(0.5) ? fifth : root, 0.7f);
                    break;
                case BassStyle::Octave8:
                    add(b, 0.4, root, 0.9f);
                    add(b + 0.5, 0.4, root + 12, 0.75f);
                    break;
                case BassStyle::Pump16:
                    for (int s = 0; s < 4; ++s) add(b + s * 0.25, 0.2, root, s == 0 ? 1.0f : (s == 2 ? 0.8f : 0.6f));
                    break;
                case BassStyle::Walking: {
                    int midi = root;
                    if (beat == 1) midi = tones.size() > 1 ? tones[1] : root;
                    if (beat == 2) midi = fifth;
                    // The last beat leads into the next beat's root from a semitone below or
                    // above. In the final bar this asks the harmony for the beat just past the
                    // end, so RootIn has to accept that position.
                    if (beat == 3) {
                        const int next = harmony_.RootIn(b + 1, low);
                        midi = next + (rng_.Chance(0.5) ? -1 : 1);
                    }
                    add(b, 0.9, midi, beat == 0 ? 0.9f : 0.75f);
                    break;
                }
                // Onsets fall on sixteenths 0, 3, 6 and 8, 11, 14, a 3+3+2 grouping in each half
                // bar. The lengths keep the notes apart: the one at 0.75 ends at 1.45, just before
                // the next at 1.5.
                case BassStyle::Syncopated:
                    if (beat == 0) {
                        add(b, 0.7, root, 0.95f);
                        add(b + 0.75, 0.7, root, 0.7f);
                    } else if (beat == 1) {
                        add(b + 0.5, 0.45, fifth, 0.75f);
                    } else if (beat == 2) {
                        add(b, 0.7, root, 0.9f);
                        add(b + 0.75, 0.7, root + 12, 0.7f);
                    } else {
                        add(b + 0.5, 0.45, fifth, 0.75f);
                    }
                    break;
                case BassStyle::Whole:
                    // One note per chord, held for 98% of it so that the next attack is separate;
                    // a four-beat chord gives 3.92 beats. Only whole beats are tested for a chord
                    // start.
                    if (harmony_.ChordStartsAt(b)) add(b, harmony_.beatsPerChord() * 0.98, root, 0.85f);
                    break;
                case BassStyle::OomPah:
                    // The second note drops to the fifth below unless that lies more than five
                    // semitones under low. With low and root at 36, a fifth of 43 becomes 31,
                    // while a diminished fifth of 42 would fall to 30 and so stays at 42.
                    if (beat % 2 == 0) add(b, 0.8, beat == 0 ? root : (fifth - 12 >= low - 5 ? fifth - 12 : fifth), 0.9f);
                    break;
                case BassStyle::Half:
                    if (beat % 2 == 0) add(b, 1.8, beat == 0 ? root : fifth, 0.85f);
                    break;
            }
        }
    }
    return out;
}

std::vector<NoteEvent> Composer::Chords(ChordStyle style, int centre, int voices) {
    std::vector<NoteEvent> out;
    // A spread delays each voice a little more than the one before and shortens it by the same
    // amount, so all of them end together. With 0.03 and a length of 1.9, the third voice starts
    // 0.06 late and lasts 1.84.
    auto hit = [&](double beat, double length, float velocity, double spread = 0.0) {
        const std::vector<int> chord = harmony_.Voicing(beat, centre, voices);
        for (std::size_t k = 0; k < chord.size(); ++k)
            out.push_back({beat + spread * k, length - spread * k, chord[k], Humanize(velocity)});
    };
    for (int bar = 0; bar < bars_; ++bar) {
        const double b = bar * kBeatsPerBar;
        switch (style) {
            case ChordStyle::Pad:
                // The chord length is the loop's step, so it must be above zero or the loop would
                // not end. A length of 2 gives hits on beats 0 and 2 of the bar.
                for (double at = 0.0; at < kBeatsPerBar; at += harmony_.beatsPerChord())
                    hit(b + at, harmony_.beatsPerChord(), 0.6f);
                break;
            case ChordStyle::OffBeat8:
                for (int beat = 0; beat < kBeatsPerBar; ++beat) hit(b + beat + 0.5, 0.3, 0.65f);
                break;
            case ChordStyle::Pulse8:
                for (int e = 0; e < 8; ++e) hit(b + e * 0.5, 0.4, e % 2 == 0 ? 0.7f : 0.55f);
                break;
            case ChordStyle::Comp:
                hit(b, 1.4, 0.75f);
                hit(b + 1.5, 0.9, 0.65f);
                hit(b + 3.0, 0.45, 0.55f);
                hit(b + 3.5, 0.45, 0.6f);
                break;
            case ChordStyle::OffBeat4:
                hit(b + 1.0, 0.5, 0.65f);
                hit(b + 3.0, 0.5, 0.65f);
                break;
            case ChordStyle::Strum:
                hit(b, 1.9, 0.7f, 0.03);
                hit(b + 2.0, 1.9, 0.65f, 0.03);
                break;
        }
    }
    return out;
}

std::vector<NoteEvent> Composer::Arpeggio(ArpStyle style, int low, int octaves) {
    std::vector<NoteEvent> out;
    const bool eighths = style == ArpStyle::Up8 || style == ArpStyle::Broken8;
    const int perBar = eighths ? 8 : 16;
    const double step = kBeatsPerBar / static_cast<double>(perBar);
    // No MIDI note is -1, so the first random pick is never rejected as a repeat.
    int last = -1;
    for (int bar = 0; bar < bars_; ++bar) {
        for (int s = 0; s < perBar; ++s) {
            const double beat = bar * kBeatsPerBar + s * step;
            const std::vector<int> tones = harmony_.ChordTones(beat, low, low + 12 * octaves);
            // Without tones there is nothing to index, and the pattern code below would take a
            // remainder by zero.
            if (tones.empty()) continue;
            const int n = static_cast<int>(tones.size());
            int index = 0;
            switch (style) {
                case ArpStyle::Up16:
                // The step restarts in each bar, so the run begins again from the lowest tone on
                // the downbeat whatever n is.
                case ArpStyle::Up8: index = s % n; break;
                case ArpStyle::UpDown16: {
                    // The top and bottom tones are played once per cycle. With n = 4 the period is
                    // 6 and the indices run 0 1 2 3 2 1. A single tone would make the period 0,
                    // hence the minimum of 1.
                    const int period = std::max(1, 2 * n - 2);
                    const int p = s % period;
                    index = p < n ? p : period - p;
                    break;
                }
                case ArpStyle::Broken8: {
                    static constexpr int kPattern[] = {0, 2, 1, 2};
                    // The second half of the bar shifts the pattern one tone up: 0 2 1 2, then 1 3
                    // 2 3. With a plain three-tone chord the 3 is cut to 2.
                    index = std::min(kPattern[s % 4] + (s >= 4 ? 1 : 0), n - 1);
                    break;
                }
                case ArpStyle::Random16:
                    // Draws again until the pitch differs from the previous note, including the
                    // one across a bar line. With one tone no other pitch exists, so the n > 1
                    // test is what ends the loop.
                    do index = rng_.Below(n);
                    while (n > 1 && tones[static_cast<std::size_t>(index)] == last);
                    break;
            }
            last = tones[static_cast<std::size_t>(index)];
            out.push_back({beat, step * 0.9, last, Humanize(s % 4 == 0 ? 0.8f : 0.62f)});
        }
    }
    return out;
}

std::vector<Composer::Slot> Composer::PickRhythm(RhythmFeel feel) {
    // In each bank a row is one bar of {onset, length} pairs in sixteenths. Rows are in onset
    // order, do not overlap and end by 16; Realize plays them as written, so new rows should keep
    // to this. Gaps between slots are rests.
    static const std::vector<std::vector<Slot>> kLyrical = {
        {{0, 4}, {4, 2}, {6, 2}, {8, 6}, {14, 2}},
        {{0, 6}, {6, 2}, {8, 4}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 4}, {8, 8}},
        {{0, 4}, {4, 4}, {8, 4}, {12, 2}, {14, 2}}};
    static const std::vector<std::vector<Slot>> kBusy = {
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 4}},
        {{0, 3}, {3, 1}, {4, 2}, {6, 2}, {8, 3}, {11, 1}, {12, 2}, {14, 2}},
        {{0, 2}, {2, 1}, {3, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 2}, {14, 2}},
        {{0, 2}, {4, 2}, {6, 2}, {8, 2}, {10, 4}, {14, 2}}};
    static const std::vector<std::vector<Slot>> kFanfare = {
        {{0, 3}, {3, 1}, {4, 4}, {8, 3}, {11, 1}, {12, 4}},
        {{0, 2}, {2, 2}, {4, 2}, {6, 2}, {8, 8}},
        {{0, 4}, {4, 3}, {7, 1}, {8, 8}},
        {{0, 3}, {3, 1}, {4, 3}, {7, 1}, {8, 4}, {12, 4}}};
    static const std::vector<std::vector<Slot>> kSyncopated = {
        {{0, 3}, {3, 3}, {6, 2}, {8, 2}, {10, 4}, {14, 2}},
        {{0, 2}, {3, 3}, {6, 4}, {10, 2}, {12, 4}},
        {{2, 2}, {4, 3}, {7, 3}, {10, 2}, {12, 4}},
        {{0, 3}, {3, 3}, {6, 3}, {9, 3}, {12, 4}}};
    static const std::vector<std::vector<Slot>> kSparse = {
        {{0, 8}, {8, 8}}, {{0, 12}, {12, 4}}, {{0, 6}, {6, 2}, {8, 8}}, {{0, 4}, {4, 12}}};
    const std::vector<std::vector<Slot>>* bank = &kLyrical;
    switch (feel) {
        case RhythmFeel::Lyrical: bank = &kLyrical; break;
        case RhythmFeel::Busy: bank = &kBusy; break;
        case RhythmFeel::Fanfare: bank = &kFanfare; break;
        case RhythmFeel::Syncopated: bank = &kSyncopated; break;
        case RhythmFeel::Sparse: bank = &kSparse; break;
    }
    // The draw covers whatever number of rows the bank has, so rows can be added freely, but a
    // bank must not be empty.
    return (*bank)[static_cast<std::size_t>(rng_.Below(static_cast<int>(bank->size())))];
}

Composer::Motif Composer::MakeMotif(RhythmFeel feel) {
    Motif m;
    m.rhythm[0] = PickRhythm(feel);
    m.rhythm[1] = PickRhythm(feel);
    // Steps lie between notes, across both bars, so there is one fewer than there are notes: bars
    // of 5 and 4 notes need 8. Realize takes one step for each note after the first and relies on
    // this count.
    const std::size_t count = m.rhythm[0].size() + m.rhythm[1].size() - 1;
    // Fanfares leap through the chord; songs mostly step.
    const double leap = feel == RhythmFeel::Fanfare ? 0.5 : 0.22;
    int direction = rng_.Chance(0.5) ? 1 : -1;
    int position = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The line turns at random about three times in ten, but the two range checks come
        // afterwards and overrule it. Once the contour is more than four scale steps from its
        // start, it is sent back towards it.
        if (rng_.Chance(0.3)) direction = -direction;
        if (position > 4) direction = -1;
        if (position < -4) direction = 1;
        // One draw picks the size. For songs, 8% repeat the note, 22% move two steps, 6% leap
        // three or four, and the remaining 64% move one. For fanfares the two-step share rises to
        // 50% and single steps fall to 36%.
        const double r = rng_.Unit();
        int size = 1;
        if (r < 0.08) size = 0;
        else if (r < 0.08 + leap) size = 2;
        else if (r > 0.94) size = 3 + rng_.Below(2);
        position += direction * size;
        m.steps.push_back(direction * size);
    }
    return m;
}

// Plays the two bars of a motif from the given bar, fitting its contour to the chords found there.
// The pitch returned is that of the first note, which Melody uses as the anchor when it repeats
// the motif.
int Composer::Realize(const Motif& m, int bar, int anchor, int low, int high, double legato,
                      std::vector<NoteEvent>& out) {
    int pitch = anchor;
    int first = anchor;
    std::size_t k = 0;
    bool started = false;
    for (int half = 0; half < 2; ++half) {
        for (const Slot& s : m.rhythm[half]) {
            const double beat = BeatOf(bar + half, s.onset);
            // Notes on the first or third beat, and notes of a quarter or longer, are exposed
            // enough to need a chord tone. Others may pass through the scale.
            const bool strong = s.onset % 8 == 0 || s.length >= 4;
            if (!started) {
                pitch = first = Nearest(harmony_.ChordTones(beat, low, high), anchor);
                started = true;
            } else {
                const int step = m.steps[k++];
                const std::vector<int> scale = harmony_.ScaleTones(beat, low, high);
                // At the edge of the range the line turns back rather than jumping an octave.
                int next = StepFrom(scale, pitch, step);
                if (next == pitch && step != 0) next = StepFrom(scale, pitch, -step);
                // Snapping can cancel a step. Over C major, 60 plus one step is 62, which ties
                // between 60 and 64 and goes back to 60. The next step starts from the snapped
                // pitch, so the line may drift from the motif's contour.
                pitch = strong ? Nearest(harmony_.ChordTones(beat, low, high), next) : next;
            }
            out.push_back({beat, s.length / 4.0 * legato, pitch, Humanize(strong ? 0.9f : 0.74f)});
        }
    }
    return first;
}

// Fills two bars: four quarter notes moving towards a target, then the target itself at the start
// of the next bar.
int Composer::Cadence(int bar, int from, int low, int high, bool home, std::vector<NoteEvent>& out) {
    const double landing = BeatOf(bar + 1, 0);
    std::vector<int> targets = harmony_.ChordTones(landing, low, high);
    if (home) {
        // Closing the tune: land on the chord's root.
        const int rootClass = harmony_.RootIn(landing, 0) % 12;
        // Comparing pitch classes keeps the root in every octave of the range. If the range holds
        // no root the list becomes empty, and Nearest then falls back to the starting pitch.
        std::erase_if(targets, [&](int t) { return t % 12 != rootClass; });
    }
    const int target = Nearest(targets, from);
    int pitch = from;
    for (int q = 0; q < 4; ++q) {
        const double beat = BeatOf(bar, q * 4);
        const int direction = target > pitch ? 1 : (target < pitch ? -1 : 0);
        // The first quarter only settles on the chord, and later ones move one scale step towards
        // the target. The lists reach an octave past the range so that a note near its edge still
        // has neighbours on both sides.
        if (q > 0) pitch = StepFrom(harmony_.ScaleTones(beat, low - 12, high + 12), pitch, direction);
        if (q == 0 || q == 2) pitch = Nearest(harmony_.ChordTones(beat, low - 12, high + 12), pitch);
        out.push_back({beat, 0.9, pitch, Humanize(q % 2 == 0 ? 0.88f : 0.75f)});
    }
    // Ending half a beat before the bar does leaves a breath before the next phrase.
    out.push_back({landing, 3.5, target, Humanize(0.9f)});
    return target;
}

// Each eight-bar phrase plays a motif twice, then a contrasting one, then the cadence. Odd phrases
// use c, c, a where even ones use a, a, b, so the opening idea returns. Phrases are written whole,
// so bars_ should be a multiple of eight.
std::vector<NoteEvent> Composer::Melody(RhythmFeel feel, int low, int high, double legato) {
    std::vector<NoteEvent> out;
    const Motif a = MakeMotif(feel);
    const Motif b = MakeMotif(feel);
    const Motif c = MakeMotif(feel);
    const int middle = (low + high) / 2;
    for (int half = 0; half * 8 < bars_; ++half) {
        const int bar = half * 8;
        const bool second = half % 2 == 1;
        const Motif& main = second ? c : a;
        // The second phrase sits six semitones higher for contrast. A range of 60 to 84 has its
        // middle at 72, giving anchors of 70 and 76.
        const int anchor = second ? middle + 4 : middle - 2;
        const int first = Realize(main, bar, anchor, low, high, legato, out);
        // Anchoring the repeat on the first statement's opening pitch keeps it recognisable over a
        // new chord. The next motif instead carries on from the last note played.
        Realize(main, bar + 2, first, low, high, legato, out);
        Realize(second ? a : b, bar + 4, out.back().midi, low, high, legato, out);
        const bool last = bar + 8 >= bars_;
        // Only the last phrase must land on the root. Earlier ones take the nearest chord tone,
        // which leaves the tune open to continue.
        Cadence(bar + 6, out.back().midi, low, high, last, out);
    }
    return out;
}

std::vector<NoteEvent> Composer::Harmonize(const std::vector<NoteEvent>& melody, int steps, float velocity) const {
    std::vector<NoteEvent> out;
    for (const NoteEvent& n : melody) {
        // Sixteen semitones either way leaves room for several scale steps before StepFrom stops
        // at the end of the list. In C major, two steps down from 64 gives 60.
        const std::vector<int> scale = harmony_.ScaleTones(n.beat, n.midi - 16, n.midi + 16);
        int pitch = StepFrom(scale, n.midi, steps);
        const bool strong = std::fabs(n.beat - std::round(n.beat)) < 1e-6 || n.length >= 1.0;
        if (strong) {
            std::vector<int> chord = harmony_.ChordTones(n.beat, n.midi - 16, n.midi + 16);
            // Removing the melody's own note keeps the second voice from snapping into unison with
            // it.
            std::erase(chord, n.midi);
            // The snap is kept only if it lies on the side that steps points to. With steps = -2
            // and a melody note of 64, a snap to 60 gives -4 * -2 = 8, which passes; a snap to 67
            // would not.
            const int snapped = Nearest(chord, pitch);
            // Stay on the melody's side: a harmony voice that crosses it is heard as the tune.
            if ((snapped - n.midi) * steps > 0) pitch = snapped;
        }
        // Scaling the melody's velocity, with no new random offset, makes both voices share the
        // same accents.
        out.push_back({n.beat, n.length, pitch, n.velocity * velocity});
    }
    return out;
}

void Composer::DrumBar(int bar, Groove groove, bool fillBar, std::vector<DrumHit>& out) {
    auto hit = [&](int step, Drum drum, float velocity, float hz = 0.0f) {
        // Fill writes the second half of such a bar, so the groove stops here. Returning before
        // Humanize means the dropped hits draw nothing from rng_.
        if (fillBar && step >= 8) return;
        out.push_back({BeatOf(bar, step), drum, Humanize(velocity), hz});
    };
    for (int s = 0; s < kStepsPerBar; ++s) {
        switch (groove) {
            case Groove::None: break;
            case Groove::Pop:
                // The extra kick on step 10 comes in odd bars only, making a two-bar pattern.
                if (s == 0 || s == 8 || (s == 10 && bar % 2 == 1)) hit(s, Drum::Kick, 0.95f);
                if (s == 4 || s == 12) hit(s, Drum::Snare, 0.8f);
                if (s % 2 == 0) hit(s, Drum::ClosedHat, s % 4 == 0 ? 0.5f : 0.35f);
                break;
            case Groove::Dance:
                if (s % 4 == 0) hit(s, Drum::Kick, 1.0f);
                if (s == 4 || s == 12) hit(s, Drum::Clap, 0.75f);
                if (s % 4 == 2) hit(s, Drum::OpenHat, 0.4f);
                if (s % 2 == 1) hit(s, Drum::ClosedHat, 0.2f);
                break;
            case Groove::Rock:
                if (s == 0 || s == 6 || s == 8 || s == 10) hit(s, Drum::Kick, s == 0 || s == 8 ? 1.0f : 0.8f);
                if (s == 4 || s == 12) hit(s, Drum::Snare, 0.9f);
                if (s % 2 == 0) hit(s, Drum::ClosedHat, s % 4 == 0 ? 0.55f : 0.4f);
                break;
            case Groove::Break:
                if (s == 0 || s == 10 || (s == 3 && bar % 2 == 0)) hit(s, Drum::Kick, 0.95f);
                if (s == 4 || s == 12) hit(s, Drum::Snare, 0.9f);
                // These quiet snares between the main backbeats are ghost notes, meant to be felt
                // more than heard.
                if (s == 7 || s == 15) hit(s, Drum::Snare, 0.22f);
                hit(s, Drum::ClosedHat, s % 2 == 0 ? 0.42f : 0.22f);
                break;
            case Groove::Shuffle:
                if (s == 0 || s == 8) hit(s, Drum::Kick, 0.65f);
                if (s == 4 || s == 12) hit(s, Drum::Snare, 0.4f);
                if (s % 4 == 0 || s == 6 || s == 14) hit(s, Drum::Ride, 0.4f);
                if (s == 4 || s == 12) hit(s, Drum::ClosedHat, 0.3f);
                break;
            case Groove::March:
                if (s == 0 || s == 8) hit(s, Drum::Kick, 0.85f);
                if (s % 2 == 0 || s == 3 || s == 11) hit(s, Drum::Snare, s % 4 == 0 ? 0.65f : 0.35f);
                break;
            case Groove::Latin:
                if (s == 0 || s == 6 || s == 8 || s == 14) hit(s, Drum::Kick, 0.8f);
                // Steps 0, 3, 6, 10 and 12 form the 3-2 son clave.
                if (s == 0 || s == 3 || s == 6 || s == 10 || s == 12) hit(s, Drum::Rim, 0.5f);
                if (s % 4 == 2) hit(s, Drum::Cowbell, 0.35f);
                hit(s, Drum::Shaker, s % 4 == 0 ? 0.4f : 0.25f);
                break;
            case Groove::HalfTime:
                if (s == 0 || (s == 11 && bar % 2 == 1)) hit(s, Drum::Kick, 0.95f);
                // A single backbeat on the third beat, instead of on two and four, makes the tempo
                // feel halved.
                if (s == 8) hit(s, Drum::Snare, 0.9f);
                if (s % 2 == 0) hit(s, Drum::ClosedHat, 0.38f);
                break;
            case Groove::Gallop:
                // The galloping "da-ga-dum" of a chase: an eighth and two sixteenths per beat.
                if (s % 4 == 0 || s % 4 == 2 || s % 4 == 3) hit(s, Drum::Kick, s % 4 == 0 ? 0.95f : 0.6f);
                if (s == 4 || s == 12) hit(s, Drum::Snare, 0.85f);
                if (s % 4 == 0) hit(s, Drum::Ride, 0.45f);
                break;
            case Groove::Orchestral:
                if (s == 0 || s == 8) {
                    // The timpani follow the chord root, looked up from MIDI note 40, so each
                    // stroke is retuned when the harmony changes.
                    const int root = harmony_.RootIn(BeatOf(bar, s), 40);
                    hit(s, Drum::Timpani, 0.8f, static_cast<float>(MidiToHz(root)));
                    hit(s, Drum::Kick, 0.45f);
                }
                if (s == 4 || s == 12) hit(s, Drum::Snare, 0.45f);
                break;
        }
    }
}

void Composer::Fill(int bar, Groove groove, std::vector<DrumHit>& out) {
    auto add = [&](int step, Drum drum, float velocity, float hz = 0.0f) {
        out.push_back({BeatOf(bar, step), drum, Humanize(velocity), hz});
    };
    if (groove == Groove::Orchestral) {
        const float hz = static_cast<float>(MidiToHz(harmony_.RootIn(BeatOf(bar, 8), 40)));
        // The roll swells from 0.4 to 0.82 over eight sixteenths, tuned throughout to the root at
        // the middle of the bar.
        for (int s = 8; s < 16; ++s) add(s, Drum::Timpani, 0.4f + 0.06f * (s - 8), hz);
        return;
    }
    if (rng_.Chance(0.5)) {
        for (int s = 8; s < 16; ++s) add(s, Drum::Snare, 0.4f + 0.07f * (s - 8));
    } else {
        static constexpr Drum kToms[] = {Drum::TomHigh, Drum::TomHigh, Drum::TomMid, Drum::TomMid,
                                         Drum::TomLow, Drum::TomLow, Drum::Snare, Drum::Snare};
        for (int s = 8; s < 16; ++s) add(s, kToms[s - 8], 0.7f + 0.03f * (s - 8));
    }
    // DrumBar drops its own kick on step 8 in a fill bar, so the fill puts one back to keep the
    // third beat grounded.
    add(8, Drum::Kick, 0.8f);
}

std::vector<DrumHit> Composer::Drums(Groove groove, bool fills) {
    std::vector<DrumHit> out;
    if (groove == Groove::None) return out;
    for (int bar = 0; bar < bars_; ++bar) {
        // Fills fall in bars 7, 15 and so on, under the held last note of the melody's cadence,
        // and lead into the crash that opens the next phrase.
        const bool fillBar = fills && bar % 8 == 7;
        DrumBar(bar, groove, fillBar, out);
        if (fillBar) Fill(bar, groove, out);
        // The crash is appended after the rest of its bar although it sounds on the first beat, so
        // the list is not sorted by time.
        if (bar % 8 == 0 && groove != Groove::Shuffle && groove != Groove::Latin)
            out.push_back({BeatOf(bar, 0), Drum::Crash, 0.55f, 0.0f});
    }
    return out;
}

}  // namespace medal::soundgen
