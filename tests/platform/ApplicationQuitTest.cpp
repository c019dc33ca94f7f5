/*
 * Closes the window of a headless engine and records what a component hears. Both calls must come
 * within the one frame that sees the close, quit before blur, so that whatever a component changes
 * on quit is still in time for the save made on focus loss.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/HeadlessBackend.h"
#include "platform/Scene.h"

namespace medal {
namespace {

// A window that the player closes at a chosen frame.
class ClosingBackend : public HeadlessBackend {
public:
    bool closeNow = false;
    AppEvents PollEvents() override {
        AppEvents events;
        // Reports the close to a single poll and clears the flag with it.
        events.quit = std::exchange(closeNow, false);
        return events;
    }
};

class Listener : public Component {
public:
    // Not owned, and needed before the first callback; the scene builder sets it right after
    // adding the component.
    std::vector<std::string>* heard = nullptr;
    void OnApplicationQuit() override { heard->push_back("quit"); }
    void OnApplicationFocus(bool focus) override { heard->push_back(focus ? "focus" : "blur"); }
};

TEST(ApplicationQuit, ClosingTheWindowTellsEveryComponentBeforeTheFocusLossThatSaves) {
    // Declared before the engine so that it outlives the components that write to it.
    std::vector<std::string> heard;
    ClosingBackend backend;
    Engine engine(backend);
    engine.scenes().Register({0, "Test", [&heard](Scene& s) { s.CreateObject("L").AddComponent<Listener>().heard = &heard; }, 0.02f});
    engine.scenes().LoadScene(0);
    engine.scenes().ApplyPendingLoad();
    // An ordinary frame first, to show that neither call comes without a close.
    engine.RunFrame(1.0f / 30.0f);
    EXPECT_TRUE(heard.empty());
    backend.closeNow = true;
    engine.RunFrame(1.0f / 30.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"quit", "blur"}));
    EXPECT_TRUE(engine.quitRequested());
}

}  // namespace
}  // namespace medal
