/*
 * Lifts the label's grey tint and replaces the placeholder texts with the stored ones.
 */
#include "frontend/AchievementObject.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace medal {

void AchievementObject::SetText() {
    labelImage->color = Color(1.0f, 1.0f, 1.0f, 1.0f);
    nameText->SetText(name);
    guideText->SetText(guide);
}

}  // namespace medal
