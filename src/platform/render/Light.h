#pragma once
#include "platform/Component.h"
#include "platform/Math.h"

namespace medal {

// The key light of the scene: a directional light shining along its transform's forward, with
// shadows, plus the sky-and-floor ambient that fills the shade. The first active one is used.
class Light : public Component {
public:
    Color color{1.0f, 0.92f, 0.8f, 1.0f};  // warm, like cabinet spotlights
    float intensity = 1.7f;
    Color ambientSky{0.2f, 0.18f, 0.3f, 1.0f};    // light from above, bluish
    Color ambientGround{0.07f, 0.04f, 0.03f, 1.0f};  // bounce from below, warm and dark
    float shadowStrength = 0.8f;  // 0 no shadow, 1 shade gets ambient light only
    // Width of the soft shadow edge, in metres at the receiver.
    float shadowSoftness = 0.012f;
    // Half the side of the square the shadow map covers around `shadowCentre`, in metres.
    float shadowExtent = 2.0f;
    Vec3 shadowCentre{0.0f};

    Vec3 direction() const;
};

}  // namespace medal
