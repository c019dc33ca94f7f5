#pragma once
#include <memory>
#include <vector>

#include "platform/Bitmap.h"
#include "platform/Math.h"
#include "platform/Singleton.h"
#include "platform/render/Material.h"

namespace medal {

// The shared materials whose colour the player chooses in the options, the medal faces and the
// scrolling rainbow. Every scene borrows them, so a colour set in one scene is seen in all.
class MaterialManager : public Singleton<MaterialManager> {
public:
    MaterialManager();

    std::vector<Bitmap> medalTextures;  // indexed by OptionData::medalDesign
    std::shared_ptr<Material> fieldFrameMaterial;
    std::shared_ptr<Material> medalFrameMaterial;
    std::shared_ptr<Material> fieldBallMaterial;
    std::shared_ptr<Material> rainbowMaterial;
    float fieldFrameIntensity = 1.0f;
    float medalFrameIntensity = 1.0f;

    // An intensity above 0 becomes the glow's kept brightness; 0 or less keeps the one it has.
    void SetFieldFrameColor(float hue, float intensity);
    void SetMedalFrameColor(float hue, float intensity);
    void SetBallColor(float hue);
    void SetMedalTexture();
    // Called every physics step while a jackpot chance shows the rainbow.
    void RainbowScroll();

    void Start() override;

private:
    Routine<> ApplyOptions();

    Bitmap rainbowTexture_;
    Vec2 rainbowOffset{0.0f};
};

}  // namespace medal
