/*
 * Turns a music or effect code into a finished clip, with music levelled to a set loudness and
 * then limited.
 */
#include "ClipRenderer.h"

#include "EffectLibrary.h"
#include "MusicLibrary.h"
#include "SongRenderer.h"

namespace medal::soundgen {

Bus RenderMusicClip(BGM_Code code, const GeneratorSettings& settings) {
    const auto seed = static_cast<std::uint64_t>(code) + 1000;
    Bus bus = SongRenderer(settings.musicRate, seed).Render(ComposeMusic(code));
    const double rms = bus.Rms();
    // A silent clip has an rms of zero and skips the gain, which would otherwise divide by zero.
    if (rms > 0.0) bus.Scale(static_cast<float>(settings.musicRms / rms));
    // Memoryless, so the loop stays seamless after it.
    bus.SoftLimit(settings.musicKnee, settings.musicCeiling);
    return bus;
}

Bus RenderEffectClip(SE_Code code, const GeneratorSettings& settings) {
    return RenderEffect(code, settings.effectRate);
}

}  // namespace medal::soundgen
