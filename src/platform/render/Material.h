#pragma once
#include <memory>
#include <string>

#include "platform/Bitmap.h"
#include "platform/Math.h"

namespace medal {

enum class BlendMode {
    Opaque,
    Transparent,  // alpha blended, drawn after the opaque parts from back to front
    Additive,     // light added on top: sparks, glow sheets
};

// The look shared by every renderer that holds it: changing a field here changes all of them in
// the next frame. Textures are borrowed; their owner keeps them alive while the material uses
// them.
class Material {
public:
    explicit Material(std::string name) : name(std::move(name)) {}
    // A plain surface of one colour, as scene builders make most of theirs.
    static std::shared_ptr<Material> Create(std::string name, Color base, float metallic, float smoothness) {
        auto m = std::make_shared<Material>(std::move(name));
        m->baseColor = base;
        m->metallic = metallic;
        m->smoothness = smoothness;
        return m;
    }

    std::string name;
    Color baseColor{1.0f};
    const Bitmap* texture = nullptr;  // multiplies baseColor
    Vec2 textureOffset{0.0f};         // added to UVs of both textures, in texture widths
    Vec2 textureScale{1.0f};

    Color emissionColor{0.0f, 0.0f, 0.0f, 1.0f};  // linear; above 1 glows brighter than white
    float emissionIntensity = 1.0f;
    // Multiplies the emission; its alpha doubles as the relief height of an embossed face when
    // `reliefStrength` is above 0, so one face design gives both the glow and the emboss.
    const Bitmap* emissionTexture = nullptr;
    float reliefStrength = 0.0f;  // slope of the relief: 0 flat, about 1 a coin's emboss

    float metallic = 0.0f;    // 0 plastic or lacquer, 1 metal tinted by baseColor
    float smoothness = 0.5f;  // 0 matte, 1 mirror
    BlendMode blend = BlendMode::Opaque;

    Color emission() const {
        return {Vec3(emissionColor) * emissionIntensity, 1.0f};
    }
};

}  // namespace medal
