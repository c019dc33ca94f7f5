#pragma once

namespace medal {

// Tuning numbers of the GL renderer, chosen so a software rasteriser keeps up at 720 x 1280.
struct RenderSettings {
    int shadowMapSize = 1024;      // texels per side; the table spans about 2 m, so ~2 mm a texel
    // Below this scene scale (frames running late) the shadow map has half the texels a side and
    // the casters their coarsest meshes: the shadows soften a little where the whole picture
    // already is softer.
    float smallShadowScale = 0.75f;
    float shadowBias = 0.0015f;    // depth units; keeps lit faces from shadowing themselves
    // Exposure before tone mapping: the cabinet is lit brighter than white in places and the
    // curve rolls those highlights off instead of clipping them.
    float exposure = 1.0f;
    float bloomThreshold = 1.0f;   // linear brightness where glow starts (emission above 1 glows)
    float bloomKnee = 0.5f;        // soft start of the glow below the threshold
    float bloomIntensity = 0.3f;    // how strongly the glow is added back
    // Halvings of the picture: 4 spreads the glow over about 1/16 of its width. Each level is two
    // passes, and a software rasteriser pays a fixed cost per pass however small.
    int bloomLevels = 4;
    float vignette = 0.25f;        // darkening towards the corners, like a cabinet's glass
};

}  // namespace medal
