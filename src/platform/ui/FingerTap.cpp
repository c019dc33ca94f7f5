/*
 * Each call sets the pointer once, down then up, at a given point or a control looked up afresh.
 */
#include "platform/ui/FingerTap.h"

#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"

namespace medal {

bool FingerTap::On(std::string_view path) {
    GameObject* object = UiTestDriver::Find(path);
    if (!object || !object->activeInHierarchy()) {
        frame_ = 0;
        return false;
    }
    return At(RectTransform::Placement(*object).canvasRect().center());
}

bool FingerTap::At(Vec2 point) {
    // With frame_ 0 this presses and returns false; with 1 it releases, rewinds and returns true.
    Input::SetPointer(frame_ == 0, point);
    if (++frame_ < 2) return false;
    frame_ = 0;
    return true;
}

}  // namespace medal
