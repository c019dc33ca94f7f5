/*
 * Takes a parsed command line through to an exit status: it picks a backend, builds the engine,
 * registers the scenes, loads the first one and steps frames until a quit or a time limit, then
 * saves and writes the screenshot and JSON report if asked. The order of the set-up matters,
 * because scenes expect the audio device, cloud service and resident objects to be there already.
 * A failure before the loop returns at once, while a failed final screenshot only changes the
 * status and still lets the report print.
 */
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/SceneRegistry.h"
#include "app/ResidentObject.h"
#include "core/StartSetting.h"
#include "online/CloudApp.h"
#include "platform/FrameTimes.h"
#include "platform/Engine.h"
#include "platform/HeadlessBackend.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioDevice.h"

namespace medal {

namespace {

// Returns null when the run cannot go on; the caller then prints `error` and exits with status 1.
std::unique_ptr<Backend> MakeBackend(const CommandLine& options, std::string& error) {
    if (options.headless) return std::make_unique<HeadlessBackend>();
    std::unique_ptr<DesktopBackend> desktop = DesktopBackend::Create(DesktopSettings{}, error);
    if (!desktop) return nullptr;
    if (!desktop->notice().empty()) {
        // Drawn off screen: only worth running when the frames are written out.
        if (options.screenshot.empty()) {
            error = desktop->notice();
            return nullptr;
        }
        // With a screenshot path the notice is only a warning and the run goes on.
        std::fprintf(stderr, "medal-arcade: %s\n", desktop->notice().c_str());
    }
    return desktop;
}

}  // namespace

int RunApp(const CommandLine& options) {
    std::string error;
    std::unique_ptr<Backend> backend = MakeBackend(options, error);
    if (!backend) {
        std::fprintf(stderr, "medal-arcade: %s\n", error.c_str());
        return 1;
    }
    // Seeded before any scene is built, because builders draw random numbers too, such as the
    // lottery dish's first angle.
    if (options.seed) Random::Seed(*options.seed);

    // Before the engine, so it outlives every sound source of the scenes.
    AudioDevice audio(backend->headless());
    Engine engine(*backend);
    std::function<std::unique_ptr<Autoplayer>()> autoplayFactory;
    const int startIndex = StartSceneIndex();
    int firstScene = startIndex;
    for (SceneEntry& entry : AppScenes()) {
        if (!options.scene.empty() && entry.info.name == options.scene) {
            firstScene = entry.info.index;
            autoplayFactory = entry.autoplay;
        } else if (options.scene.empty() && entry.info.index == startIndex) {
            autoplayFactory = entry.autoplay;
        }
        // The name, index and factory are read above, before `info` is moved away.
        engine.scenes().Register(std::move(entry.info));
    }
    // Checked after the loop so that the list printed below holds the full set of scenes.
    if (!options.scene.empty() && !engine.scenes().Info(options.scene)) {
        std::fprintf(stderr, "medal-arcade: no scene named '%s'; scenes:", options.scene.c_str());
        for (const auto& s : engine.scenes().registered()) std::fprintf(stderr, " %s", s.name.c_str());
        std::fprintf(stderr, "\n");
        return 2;
    }
    // The rankings and the network date reach the cloud through the engine's interface.
    CloudService::Use(&CloudApp::DefaultInstance());
    // The resident managers exist before any scene, so the first scene can reach them.
    CreateResidentObject(options.saveDir);
    engine.scenes().LoadScene(firstScene);
    // The load is applied here because the autoplayer's first Frame call comes before the first
    // RunFrame.
    engine.scenes().ApplyPendingLoad();

    std::unique_ptr<Autoplayer> autoplayer;
    if (options.autoplay && autoplayFactory) autoplayer = autoplayFactory();
    if (autoplayer && !options.screenshot.empty() && !backend->headless()) {
        // "shot.png" and the window "menu" give "shot-menu.png".
        const std::filesystem::path shot(options.screenshot);
        // `shot` is captured by value since it ends with this block, whereas `backend` is declared
        // earlier than the autoplayer and so outlives it.
        autoplayer->capture = [&backend, shot](const std::string& name) {
            std::filesystem::path path = shot;
            path.replace_filename(shot.stem().string() + "-" + name + shot.extension().string());
            std::string error;
            if (!backend->SaveScreenshot(path.string(), error)) {
                std::fprintf(stderr, "medal-arcade: screenshot %s not written: %s\n", path.c_str(), error.c_str());
            }
        };
    }

    using Clock = std::chrono::steady_clock;
    const auto wallStart = Clock::now();
    auto last = wallStart;
    // A run that asks for game seconds still ends if the game stays paused (time scale 0).
    const double realLimit = options.seconds ? *options.seconds * 10.0 + 10.0 : 0.0;
    while (!engine.quitRequested()) {
        // For 30 game seconds the real limit is 310. Without `seconds` neither test applies, and
        // only a quit request ends the loop.
        if (options.seconds && (Time::time() >= *options.seconds ||
                                Time::realtimeSinceStartup() >= realLimit)) {
            break;
        }
        float delta;
        if (backend->headless()) {
            // A fixed step, however long the frame really took: a target of 60 gives 1/60 s, and a
            // target of zero or less falls back to 1/30 s.
            delta = 1.0f / static_cast<float>(engine.targetFrameRate > 0 ? engine.targetFrameRate : 30);
        } else {
            const auto now = Clock::now();
            delta = std::chrono::duration<float>(now - last).count();
            last = now;
        }
        if (autoplayer) autoplayer->Frame();
        engine.RunFrame(delta);
        // Started past the start scene, whose render size still holds: the first frame has told
        // the screen's size.
        if (Time::frameCount() == 1 && firstScene != startIndex) StartSetting::ApplyRenderResolution();
    }
    // Leaving saves as losing focus does.
    engine.SendApplicationFocus(false);
    // Taken after the save but before the screenshot, so writing the image does not lower the
    // realtime factor.
    const double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();

    int status = 0;
    if (!options.screenshot.empty() && !backend->SaveScreenshot(options.screenshot, error)) {
        std::fprintf(stderr, "medal-arcade: screenshot not written: %s\n", error.c_str());
        status = 1;
    }
    if (options.autoplay) {
        nlohmann::json report;
        const Scene* active = engine.scenes().activeScene();
        report["scene"] = active ? active->name() : "";
        report["seconds"] = Time::time();
        report["frames"] = Time::frameCount();
        report["physics_steps"] = engine.physicsSteps();
        report["wall_seconds"] = wall;
        // 60 game seconds played in 2 wall seconds give a factor of 30.
        report["realtime_factor"] = wall > 0.0 ? Time::time() / wall : 0.0;
        if (const FrameTimes* times = backend->frameTimes(); times && times->frames() > 0) {
            const float median = times->PeriodPercentile(0.5f);
            // Periods are in milliseconds, so a median of 20 gives 50 frames per second.
            report["fps_median"] = median > 0.0f ? 1000.0f / median : 0.0f;
            report["frame_ms_p99"] = times->PeriodPercentile(0.99f);
            report["frames_over_budget"] = times->framesOverBudget();
        }
        // Runs last, while the engine and its scene still exist, so the autoplayer can read the
        // scene and add to the fields above.
        if (autoplayer) autoplayer->Report(report);
        std::cout << report.dump() << std::endl;
    }
    return status;
}

}  // namespace medal
