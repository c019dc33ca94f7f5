/*
 * Drives the help window through one opening and one closing, stepping frames until each animation
 * has switched the controls. The close button becoming interactable marks the end of the opening,
 * and the filter image going off marks the end of the closing, so each half waits on its own flag.
 */
#include <gtest/gtest.h>

#include "FrontFixture.h"
#include "frontend/SubGameHelp.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/UiFactory.h"
#include "platform/ui/WindowAnimation.h"

namespace medal {
namespace {

using testing::FrontFixture;
using testing::SaveFolder;

TEST(SubGameHelp, OpensAndClosesOnItsAnimationsAndItsControlsWaitForThem) {
    SaveFolder folder;
    FrontFixture app(folder.path());
    ASSERT_TRUE(app.ReachIdleTitle());
    Scene& scene = *app.engine().scenes().activeScene();
    GameObject& canvas = UiFactory::CreateCanvas(scene, "HelpCanvas", 10).gameObject();
    SubGameHelp& help = SubGameHelp::Build(canvas, "遊び方", 1200.0f);
    app.StepFrames(1);
    // Opened while the game stands paused: the window still opens.
    Time::SetTimeScale(0.0f);
    help.ShowWindow();
    EXPECT_TRUE(help.filterImage->enabled());
    EXPECT_FALSE(help.closeButton->interactable);
    ASSERT_TRUE(app.StepUntil([&] { return help.closeButton->interactable; }, 1.0f));
    EXPECT_TRUE(help.scrollRect->enabled());
    ASSERT_TRUE(app.Press("SubGameHelp/MainWindow/CloseButton"));
    // Checked before the wait for the closing animation, so scrolling must already be off while
    // the window is still on its way out.
    EXPECT_FALSE(help.scrollRect->enabled());
    ASSERT_TRUE(app.StepUntil([&] { return !help.filterImage->enabled(); }, 1.0f));
    EXPECT_FLOAT_EQ(help.mainWindow->transform().localScale.x, 0.0f);
}

}  // namespace
}  // namespace medal
