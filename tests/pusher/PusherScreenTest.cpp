#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTestDriver.h"
#include "TableFixture.h"

namespace medal {
namespace {

UiRect RectOf(const char* path) {
    GameObject* object = UiTestDriver::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? RectTransform::Placement(*object).canvasRect() : UiRect{};
}

// The front panel is where a press shoots: nothing that takes presses may sit on it.
TEST(PusherScreen, NoButtonTakesPressesMeantForTheShootingArea) {
    testing::SaveFolder folder;
    testing::TableFixture table(folder.path());
    const UiRect shooting = RectOf("ShotMedalArea");
    ASSERT_FALSE(shooting.empty());
    for (const char* button : {"AutoEntryButton"}) {
        EXPECT_TRUE(shooting.Intersect(RectOf(button)).empty()) << button << " covers the shooting area";
    }
}

}  // namespace
}  // namespace medal
