#include "core/MaterialManager.h"

#include "core/SaveLoad.h"
#include "platform/Time.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/ProceduralTexture.h"

namespace medal {

namespace {

struct MaterialLooks {
    int medalFacePixels = 256;     // square texture per medal design; sharp on a close-up medal
    int rainbowPixels = 256;       // height of one hue cycle of the rainbow strip
    float rainbowScrollPerSecond = 0.5f;  // texture heights per second: one full scroll in 2 s
    float ballValue = 0.5f;        // HSV value of the field balls' colour
    Color frameBase{0.08f, 0.08f, 0.1f, 1.0f};  // the unlit frame under its glow
    Color medalBase{0.82f, 0.82f, 0.86f, 1.0f};  // silver, tinted by the metal shading
};
constexpr MaterialLooks kLooks;

}  // namespace

MaterialManager::MaterialManager()
    : fieldFrameMaterial(std::make_shared<Material>("FieldFrame")),
      medalFrameMaterial(std::make_shared<Material>("MedalFrame")),
      fieldBallMaterial(std::make_shared<Material>("FieldBall")),
      rainbowMaterial(std::make_shared<Material>("Rainbow")),
      rainbowTexture_(ProceduralTexture::Rainbow(kLooks.rainbowPixels)) {
    const MedalShape medal;
    const float faceShare = (medal.radius - medal.rimWidth) / medal.radius;
    for (int design = 0; design < ProceduralTexture::kMedalDesigns; ++design)
        medalTextures.push_back(ProceduralTexture::MedalFace(design, kLooks.medalFacePixels, faceShare));

    fieldFrameMaterial->baseColor = kLooks.frameBase;
    fieldFrameMaterial->smoothness = 0.6f;

    medalFrameMaterial->baseColor = kLooks.medalBase;
    medalFrameMaterial->metallic = 1.0f;
    medalFrameMaterial->smoothness = 0.7f;
    medalFrameMaterial->reliefStrength = 1.0f;

    fieldBallMaterial->smoothness = 0.85f;

    rainbowMaterial->texture = &rainbowTexture_;
    rainbowMaterial->emissionTexture = &rainbowTexture_;
    rainbowMaterial->emissionColor = Color{1.0f};

    // The default options' look until the stored options are loaded.
    const OptionData defaults;
    SetFieldFrameColor(defaults.fieldFrameColor, 1.0f);
    SetMedalFrameColor(defaults.medalFrameColor, 1.0f);
    SetBallColor(defaults.ballColor);
    medalFrameMaterial->emissionTexture = &medalTextures.front();
}

void MaterialManager::Start() { StartRoutine(ApplyOptions()); }

Routine<> MaterialManager::ApplyOptions() {
    SaveLoad* save = SaveLoad::I();
    co_await WaitUntil([save] { return save->optionData.loadFlag; });
    const OptionData& options = save->optionData;
    SetFieldFrameColor(options.fieldFrameColor, 1.0f);
    SetMedalFrameColor(options.medalFrameColor, 1.0f);
    SetBallColor(options.ballColor);
    SetMedalTexture();
}

void MaterialManager::SetFieldFrameColor(float hue, float intensity) {
    if (intensity > 0.0f) fieldFrameIntensity = intensity;
    fieldFrameMaterial->emissionColor = HsvToRgb(hue, 1.0f, fieldFrameIntensity);
}

void MaterialManager::SetMedalFrameColor(float hue, float intensity) {
    if (intensity > 0.0f) medalFrameIntensity = intensity;
    medalFrameMaterial->emissionColor = HsvToRgb(hue, 1.0f, medalFrameIntensity);
}

void MaterialManager::SetBallColor(float hue) {
    fieldBallMaterial->baseColor = HsvToRgb(hue, 1.0f, kLooks.ballValue);
}

void MaterialManager::SetMedalTexture() {
    const SaveLoad* save = SaveLoad::I();
    const int design = save ? save->optionData.medalDesign : 0;
    // A stored design this build does not have shows the first one rather than reading past
    // the list.
    const bool known = design >= 0 && design < static_cast<int>(medalTextures.size());
    medalFrameMaterial->emissionTexture = &medalTextures[known ? static_cast<std::size_t>(design) : 0];
}

void MaterialManager::RainbowScroll() {
    rainbowOffset.y += Time::deltaTime() * kLooks.rainbowScrollPerSecond;
    if (rainbowOffset.y > 1.0f) rainbowOffset.y -= 1.0f;
    rainbowMaterial->textureOffset = rainbowOffset;
}

}  // namespace medal
