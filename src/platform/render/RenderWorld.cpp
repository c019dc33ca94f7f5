/*
 * Turns the scenes into the flat lists one frame is drawn from. Gather empties the lists, fills
 * them in a single walk over scenes, objects and components, and then puts the cameras and UI
 * sources in drawing order. The lists borrow raw pointers, so an entry is valid only while its
 * component lives.
 */
#include "platform/render/RenderWorld.h"

#include <algorithm>

#include "platform/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/UiDrawSource.h"

namespace medal {

void RenderWorld::Gather(const SceneManager& scenes) {
    cameras_.clear();
    renderers_.clear();
    emitters_.clear();
    uiSources_.clear();
    light_ = nullptr;
    scenes.ForEachScene([this](const Scene& scene) {
        for (const auto& object : scene.objects()) {
            if (object->destroyed() || !object->activeInHierarchy()) continue;
            for (const auto& c : object->components()) {
                if (!c->enabled()) continue;
                Component* component = c.get();
                // The casts form one else-if chain, so a component lands in one list at most.
                if (auto* r = dynamic_cast<const MeshRenderer*>(component)) {
                    renderers_.push_back(r);
                } else if (auto* cam = dynamic_cast<const Camera*>(component)) {
                    cameras_.push_back(cam);
                } else if (auto* e = dynamic_cast<const ParticleEmitter*>(component)) {
                    emitters_.push_back(e);
                } else if (auto* l = dynamic_cast<const Light*>(component)) {
                    // The first light met wins; later ones are ignored.
                    if (!light_) light_ = l;
                } else if (auto* u = dynamic_cast<UiDrawSource*>(component)) {
                    uiSources_.push_back(u);
                }
            }
        }
    });
    // Stable sorting keeps the gathering order among equals: depths 1, 0, 1 become 0, first 1,
    // second 1.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    std::stable_sort(uiSources_.begin(), uiSources_.end(), [](const UiDrawSource* a, const UiDrawSource* b) {
        return a->drawOrder() < b->drawOrder();
    });
}

}  // namespace medal
