/*
 * Works out whether a control is usable and tints its graphic to match. LateUpdate derives the
 * tint afresh, so changes to interactable or a canvas group need no notification.
 */
#include "platform/ui/Selectable.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiEventSystem.h"

namespace medal {

bool Selectable::IsInteractable() const {
    return interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::LateUpdate() {
    if (!targetGraphic) return;
    targetGraphic->stateTint = !IsInteractable() ? disabledTint : pressed_ ? pressedTint : Color{1.0f};
}

void Selectable::OnDisable() {
    // A control disabled while held must not come back pressed.
    pressed_ = false;
    UiEventSystem::Forget(this);
}

}  // namespace medal
