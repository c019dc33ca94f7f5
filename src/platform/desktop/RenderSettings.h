#pragma once

namespace medal {

// Tuning numbers of the GL renderer, chosen so a software rasteriser keeps up at 720 x 1280.
struct RenderSettings {
    int shadowMapSize = 1024;      // texels per side; the table spans about 2 m, so ~2 mm a texel
    float shadowBias = 0.0015f;    // depth units; keeps lit faces from shadowing themselves
    // Exposure before tone mapping: the cabinet is lit brighter than white in places and the
    // curve rolls those highlights off instead of clipping them.
    float exposure = 1.0f;
    float bloomThreshold = 1.0f;   // linear brightness where glow starts (emission above 1 glows)
    float bloomKnee = 0.5f;        // soft start of the glow below the threshold
    float bloomIntensity = 0.3f;    // how strongly the glow is added back
    int bloomLevels = 5;           // halvings of the picture; 5 spreads glow over ~1/20 of it
    float vignette = 0.25f;        // darkening towards the corners, like a cabinet's glass
};

}  // namespace medal
