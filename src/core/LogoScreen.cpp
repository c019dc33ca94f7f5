/*
 * Builds the part the logo scenes share: a camera fitted to the design shape, and a canvas holding
 * a background fill and the logo text. The FontManager singleton is dereferenced unchecked, so it
 * must exist before this runs.
 */
#include "core/LogoScreen.h"

#include "core/CameraAspect.h"
#include "core/FontManager.h"
#include "platform/Scene.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiFactory.h"

namespace medal {

GameObject& BuildLogoScreen(Scene& scene, const LogoScreenLayout& layout) {
    GameObject& cameraObject = scene.CreateObject("Main Camera");
    Camera& camera = cameraObject.AddComponent<Camera>();
    camera.backgroundColor = layout.background;
    // The viewport is set only when the component's Start runs, so the target has to be assigned
    // before then.
    cameraObject.AddComponent<CameraAspect>().targetCamera = &camera;

    GameObject& canvas = UiFactory::CreateCanvas(scene, "Canvas").gameObject();
    UiFactory::CreateImage(canvas, "Background", UiRectSpec::Fill(), layout.background);
    const FontManager* fonts = FontManager::I();
    Text& logo = UiFactory::CreateText(canvas, "Logo", UiRectSpec::At(layout.logoPosition, layout.logoSize),
                                       layout.logo, layout.logoFontSize,
                                       fonts->GetFontAsset(FontManager::AssetType::Samarin));
    // Points into FontManager's own array, so the look is shared, not owned here.
    logo.look = fonts->GetSamarinMaterial(FontManager::SamarinType::GoldJP);
    return canvas;
}

}  // namespace medal
