/*
 * Gives the bass, chord, arpeggio, rhythm and groove choices as separate scoped enums, so one kind
 * cannot be passed where another is expected.
 */
#pragma once

namespace medal::soundgen {

enum class BassStyle { Root8, Octave8, Pump16, Walking, Syncopated, Whole, OomPah, Half };
enum class ChordStyle { Pad, OffBeat8, Pulse8, Comp, OffBeat4, Strum };
enum class ArpStyle { Up16, UpDown16, Up8, Broken8, Random16 };
enum class RhythmFeel { Lyrical, Busy, Fanfare, Syncopated, Sparse };
enum class Groove { None, Pop, Dance, Rock, Break, Shuffle, March, Latin, HalfTime, Orchestral, Gallop };

}  // namespace medal::soundgen
