#pragma once
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "app/RankingLabGame.h"
#include "online/RankingBoard.h"
#include "online/RankingUploader.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/cloud/CloudService.h"
#include "platform/ui/UiTestDriver.h"

namespace medal::test {

// The app booted on `saveFolder` straight into the RankingLab scene, with `cloud` as the cloud
// service (installed for the fixture's life), stepped headless at 30 frames a second. The
// network answers in wall-clock time, so the waits step frames and sleep between them.
class RankingLabFixture {
public:
    static constexpr float kFrame = 1.0f / 30.0f;

    RankingLabFixture(const std::filesystem::path& saveFolder, CloudService& cloud);
    ~RankingLabFixture();

    RankingLabGame& game();
    RankingUploader& uploader() { return *game().rankingUploader; }
    RankingBoard& board() { return *game().rankingBoard; }

    void StepFrames(int n);
    // Steps until `done` holds; false when it still does not after `wallSeconds`.
    bool StepUntil(const std::function<bool()>& done, float wallSeconds = 20.0f);
    // Presses a control by path, as a finger would.
    UiPressResult Press(std::string_view path);

    // Starts an upload of `score` as the director would and waits until its window has closed
    // or shows an error; true when it closed.
    bool Upload(const RankingScore& score);

private:
    HeadlessBackend backend_;
    Engine engine_{backend_};
};

// "settings.json" of a save folder that names the ranking service at `url`.
void StoreServiceAddress(const std::filesystem::path& saveFolder, const std::string& url);

}  // namespace medal::test
