#pragma once
#include "Bus.h"
#include "GeneratorSettings.h"
#include "core/SoundCode.h"

namespace medal::soundgen {

// A finished clip as it is written: composed, rendered, looped and mastered.
Bus RenderMusicClip(BGM_Code code, const GeneratorSettings& settings);
Bus RenderEffectClip(SE_Code code, const GeneratorSettings& settings);

}  // namespace medal::soundgen
