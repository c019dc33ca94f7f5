#pragma once
#include "Patch.h"

// The instrument presets the music and the effects are played on.
namespace medal::soundgen::instruments {

Patch SquareLead();     // chiptune lead with delayed vibrato
Patch SawLead();        // filtered, slightly detuned saw lead
Patch SuperSaw();       // wide detuned stack for dance leads and big chords
Patch Brass();          // saw section with a filter swell: fanfares
Patch Bell();           // FM bell, long ring
Patch Glockenspiel();   // bright FM chime, short ring
Patch ElectricPiano();  // FM tine piano
Patch Marimba();        // woody FM mallet
Patch Pluck();          // plucked string
Patch Organ();          // combo organ with tremolo
Patch Strings();        // slow detuned saw ensemble
Patch WarmPad();        // soft pad behind everything
Patch Flute();          // sine with breath
Patch SynthBass();      // squelchy saw bass
Patch FingerBass();     // round electric bass
Patch SubBass();        // deep sine-ish bass
Patch ChipArp();        // narrow pulse for fast arpeggios
Patch Celesta();        // tinkling sine chime

}  // namespace medal::soundgen::instruments
