#pragma once
#include "Song.h"
#include "core/SoundCode.h"

namespace medal::soundgen {

// The score of every music track: tempo, key, progression, instruments and grooves chosen for
// the scene or chance the track plays under.
Song ComposeMusic(BGM_Code code);

}  // namespace medal::soundgen
