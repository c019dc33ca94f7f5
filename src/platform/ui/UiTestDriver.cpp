/*
 * Drives the UI in tests by setting the pointer state and running whole engine frames, so a press
 * or drag goes through the engine's own input handling. Paths are resolved to objects first; Press
 * then aims at the centre of the object's canvas rectangle and judges the outcome by the event
 * system's click record.
 */
#include "platform/ui/UiTestDriver.h"

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiEventSystem.h"

namespace medal {

namespace {

// The first path part may match an object at any depth of the scene, the rest is looked up below
// it. An active match wins over earlier inactive ones; failing that, the first inactive match is
// returned.
GameObject* FindIn(const Scene& scene, std::string_view path) {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    GameObject* inactive = nullptr;
    for (const auto& o : scene.objects()) {
        if (o->destroyed() || o->name != first) continue;
        GameObject* found = rest.empty() ? o.get() : o->Find(rest);
        if (!found) continue;
        if (found->activeInHierarchy()) return found;
        if (!inactive) inactive = found;
    }
    return inactive;
}

}  // namespace

GameObject* UiTestDriver::Find(std::string_view path) {
    if (!Engine::exists() || path.empty()) return nullptr;
    SceneManager& scenes = Engine::current().scenes();
    if (Scene* active = scenes.activeScene())
        if (GameObject* o = FindIn(*active, path); o && o->activeInHierarchy()) return o;
    // An inactive match in the active scene has to wait: the resident scene goes first, even with
    // an inactive object of its own.
    if (GameObject* o = FindIn(scenes.residentScene(), path)) return o;
    return scenes.activeScene() ? FindIn(*scenes.activeScene(), path) : nullptr;
}

std::string UiTestDriver::PathOf(const GameObject& object) {
    std::string path = object.name;
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name + "/" + path;
    return path;
}

bool UiTestDriver::Shown(std::string_view path) {
    const GameObject* object = Find(path);
    return object && object->activeInHierarchy();
}

bool UiTestDriver::Usable(std::string_view path) {
    const GameObject* object = Find(path);
    const Selectable* control = object ? object->GetComponent<Selectable>() : nullptr;
    return control && object->activeInHierarchy() && control->IsInteractable();
}

UiPressResult UiTestDriver::Press(Engine& engine, std::string_view path) {
    GameObject* object = Find(path);
    if (!object) return {false, "no object at " + std::string(path)};
    if (!object->activeInHierarchy()) return {false, PathOf(*object) + " is inactive"};
    Selectable* control = object->GetComponent<Selectable>();
    if (!control) return {false, PathOf(*object) + " has no control to press"};
    const Vec2 centre = RectTransform::Placement(*object).canvasRect().center();
    // Taken before any frame runs, since the press itself may change what lies under the point. It
    // only explains a failure.
    const UiRaycastHit hit = UiEventSystem::Raycast(centre);
    const long long clicks = UiEventSystem::clickCount();
    Input::SetPointer(true, centre);
    engine.RunFrame(kFrameSeconds);
    Input::SetPointer(false, centre);
    engine.RunFrame(kFrameSeconds);
    // The count must have grown as well, because lastClicked alone could still name this control
    // from an earlier press.
    if (UiEventSystem::clickCount() > clicks && UiEventSystem::lastClicked() == control) return {true, {}};
    if (!hit) return {false, "nothing catches a touch at the centre of " + PathOf(*object)};
    if (hit.handler != control)
        return {false, PathOf(*object) + " is covered by " + PathOf(hit.graphic->gameObject())};
    if (!control->IsInteractable()) return {false, PathOf(*object) + " is not interactable"};
    return {false, PathOf(*object) + " did not take the click"};
}

void UiTestDriver::Tap(Engine& engine, Vec2 point) {
    Input::SetPointer(true, point);
    engine.RunFrame(kFrameSeconds);
    Input::SetPointer(false, point);
    engine.RunFrame(kFrameSeconds);
}

void UiTestDriver::Drag(Engine& engine, Vec2 from, Vec2 to, int steps) {
    Input::SetPointer(true, from);
    engine.RunFrame(kFrameSeconds);
    for (int i = 1; i <= steps; ++i) {
        // With 5 steps the pointer goes to 0.2, 0.4 and so on, ending exactly on `to`. The cast
        // keeps i / steps from being an integer division, which would give 0 until the last step.
        Input::MovePointer(glm::mix(from, to, static_cast<float>(i) / steps));
        engine.RunFrame(kFrameSeconds);
    }
    Input::SetPointer(false, to);
    engine.RunFrame(kFrameSeconds);
}

}  // namespace medal
