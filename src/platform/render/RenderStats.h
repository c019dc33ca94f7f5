#pragma once

namespace medal {

// What the last frame cost the GPU side, for the benchmark and for tuning.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int instances = 0;  // objects drawn through instanced calls, shadow pass included
    int particles = 0;
    // Pixel size of the scene picture, before it is scaled up to the interface's size.
    int sceneWidth = 0;
    int sceneHeight = 0;
};

}  // namespace medal
