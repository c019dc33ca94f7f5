/*
 * Opens the desktop backend, draws small known scenes and checks single pixels of the saved
 * screenshot. The helpers set up the surroundings: one starts a private X server, one changes
 * environment variables for a scope, and one pair loads the PNG and reads its colours in the 720
 * by 1280 design space. Environment variables must be set before the backend is created, and the
 * objects are declared so that engine and backend go before the variables are restored and the
 * server stops. Where a display or off-screen GL can't be had, the tests that need it are skipped.
 */
#include <fcntl.h>
#include <png.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/desktop/DesktopBackend.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshFactory.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiFactory.h"

namespace medal {
namespace {

// Sets an environment variable for the life of the object and puts the old value back after.
class ScopedEnv {
public:
    // A null value unsets the variable. The name is kept as a pointer, not copied, so it must
    // outlive the object; the string literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied before the change, because the text returned by getenv may not survive setenv. An
        // empty old_ means the variable was not set, which differs from set to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Looks for an executable in each directory of PATH. With "/bin:/usr/bin" the first pass takes
// characters 0 to 4 and the second starts at 5, where find returns npos and min cuts it to the
// length, 13; start then becomes 14 and the loop ends.
bool OnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t start = 0; start <= dirs.size();) {
        const std::size_t end = std::min(dirs.find(':', start), dirs.size());
        if (access((dirs.substr(start, end - start) + "/" + program).c_str(), X_OK) == 0) return true;
        start = end + 1;
    }
    return false;
}

// A private virtual X server on a free display number, stopped when the object goes.
class Xvfb {
public:
    // Returns true once the server's socket exists, otherwise false with the reason in why. Tries
    // up to 50 display numbers, and a number already in use counts as a try.
    bool Start(std::string& why) {
        // Asked before forking, because a failed exec would show only as a child that ended early,
        // not as a missing program.
        if (!OnPath("Xvfb")) {
            why = "Xvfb is not installed";
            return false;
        }
        // Starting from the process id, between 150 and 549, makes test processes running side by
        // side unlikely to try the same number.
        for (int n = 150 + getpid() % 400, tries = 0; tries < 50; ++n, ++tries) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            const std::string lock = "/tmp/.X" + std::to_string(n) + "-lock";
            if (std::filesystem::exists(socket) || std::filesystem::exists(lock)) continue;
            display_ = ":" + std::to_string(n);
            pid_ = fork();
            if (pid_ == 0) {
                // The child's output goes to /dev/null so that the server's messages don't mix
                // with the test's.
                const int quiet = open("/dev/null", O_WRONLY);
                dup2(quiet, STDOUT_FILENO);
                dup2(quiet, STDERR_FILENO);
                execlp("Xvfb", "Xvfb", display_.c_str(), "-screen", "0", "720x1280x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                // Reached only when exec fails. _exit skips the exit handlers and buffered output
                // the child inherited from the test process.
                _exit(127);
            }
            // Waits up to 10 s, 100 times 100 ms, for the socket. A server that ends before that,
            // for instance because another took the number first, breaks the wait and the next
            // number is tried.
            for (int wait = 0; wait < 100; ++wait) {
                if (std::filesystem::exists(socket)) return true;
                if (waitpid(pid_, nullptr, WNOHANG) == pid_) break;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
            Stop();
        }
        why = "Xvfb did not start";
        return false;
    }
    ~Xvfb() { Stop(); }
    const std::string& display() const { return display_; }

private:
    void Stop() {
        // The guard matters: kill with -1 would signal every process the user may signal.
        // Resetting pid_ below lets the destructor run after an earlier Stop.
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            // Waits for the server to end, so that no zombie is left.
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string display_;
};

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // Takes a point in design units with y upwards from the bottom left, whatever the picture's
    // size, and returns its colour from 0 to 1. PNG rows run from the top, so y is flipped: in a
    // 360 by 640 picture (70, 1210) is column 35, row 35. The clamp keeps points on the far edges
    // inside, as x = 720 would give column 360. The picture must have been read first.
    Vec3 At(Vec2 design) const {
        const int x = std::clamp(static_cast<int>(design.x / 720.0f * width), 0, width - 1);
        const int y = std::clamp(static_cast<int>((1.0f - design.y / 1280.0f) * height), 0, height - 1);
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return Vec3(p[0], p[1], p[2]) / 255.0f;
    }
};

// Returns false when the file can't be opened or decoded; out is then not to be used.
bool ReadPng(const std::string& path, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Must come after the header is read, which fills in the file's own format, and before the
    // size is computed, which depends on it. It makes libpng convert to four bytes per pixel, as
    // At expects.
    image.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba.resize(PNG_IMAGE_SIZE(image));
    return png_image_finish_read(&image, nullptr, out.rgba.data(), 0, nullptr) != 0;
}

// Ball, glowing bar and interface image are placed where their screen positions can be worked out,
// so a flipped axis, lost lighting or missing glow shows up at a known pixel.
TEST(DesktopRender, UnderXvfbTheLitObjectTheGlowAndTheUiShowWhereTheyShould) {
    Xvfb server;
    std::string why;
    if (!server.Start(why)) GTEST_SKIP() << why << "; the on-screen render test needs a virtual X server";
    // Declared after the server, so the old DISPLAY is back before the server stops.
    ScopedEnv display("DISPLAY", server.display().c_str());
    ScopedEnv software("LIBGL_ALWAYS_SOFTWARE", "1");
    // Unset, so that a driver chosen outside the test can't steer SDL away from the X server.
    ScopedEnv driver("SDL_VIDEODRIVER", nullptr);

    DesktopSettings settings;
    // Half the design size in both directions, so one pixel covers two design units.
    settings.windowWidth = 360;
    settings.windowHeight = 640;
    settings.vsync = false;
    std::string error;
    auto backend = DesktopBackend::Create(settings, error);
    ASSERT_TRUE(backend) << error;
    // A notice would mean that drawing had fallen back to off screen, and this test is about a
    // real window.
    EXPECT_TRUE(backend->notice().empty()) << backend->notice();

    Camera* camera = nullptr;
    Engine engine(*backend);
    engine.scenes().Register({0, "Known", [&](Scene& s) {
        GameObject& c = s.CreateObject("Camera");
        c.transform().localPosition = {0.0f, 0.0f, -3.0f};
        camera = &c.AddComponent<Camera>();
        camera->backgroundColor = {0.0f, 0.0f, 0.0f, 1.0f};
        GameObject& l = s.CreateObject("Light");
        l.transform().SetLocalEulerAngles({30.0f, 20.0f, 0.0f});
        l.AddComponent<Light>().shadowStrength = 0.0f;
        auto red = std::make_shared<Material>("Red");
        red->baseColor = {0.9f, 0.0f, 0.0f, 1.0f};
        red->smoothness = 0.0f;  // matte, so no white highlight sits where the test looks
        GameObject& ball = s.CreateObject("Ball");
        ball.transform().localPosition = {0.5f, 0.3f, 0.0f};
        ball.AddComponent<MeshRenderer>(MeshFactory::Sphere(0.25f, 12, 16), red);
        auto glow = std::make_shared<Material>("Glow");
        glow->baseColor = {0.0f, 0.0f, 0.0f, 1.0f};
        // Blue goes far above 1 so that there is light to spill over the bar's edge.
        glow->emissionColor = {0.3f, 0.5f, 4.0f, 1.0f};
        GameObject& bar = s.CreateObject("Glow");
        bar.transform().localPosition = {0.0f, -0.6f, 0.0f};
        bar.AddComponent<MeshRenderer>(MeshFactory::Box({0.8f, 0.08f, 0.08f}), glow);
        Canvas& canvas = UiFactory::CreateCanvas(s, "Canvas");
        // Pinned 20 units in from the top left corner and 100 wide, so its centre is at (70,
        // 1210), where the test looks.
        UiFactory::CreateImage(canvas.gameObject(), "Corner", UiRectSpec::Pinned({0, 1}, {20, -20}, {100, 100}),
                               {0, 1, 0, 1});
    }, 0.02f});
    engine.scenes().LoadScene(0);
    // LoadScene only asks for the scene; this carries it out, which also sets camera.
    engine.scenes().ApplyPendingLoad();
    engine.targetFrameRate = 0;
    for (int i = 0; i < 3; ++i) engine.RunFrame(1.0f / 30.0f);
    // The ball, the bar and the interface image need at least one call each.
    EXPECT_GE(backend->stats().drawCalls, 3);

    const std::string path = ::testing::TempDir() + "/desktop_render_test.png";
    ASSERT_TRUE(backend->SaveScreenshot(path, error)) << error;
    Picture shot;
    ASSERT_TRUE(ReadPng(path, shot));
    EXPECT_EQ(shot.width, 360);
    EXPECT_EQ(shot.height, 640);

    // +x shows on the right: the ball is right of centre and its mirror image spot is empty.
    const Vec2 ball = Vec2(camera->WorldToScreenPoint({0.5f, 0.3f, 0.0f}));
    ASSERT_GT(ball.x, 360.0f);
    const Vec3 lit = shot.At(ball);
    EXPECT_GT(lit.r, 0.35f);
    EXPECT_GT(lit.r, 2.0f * lit.g);
    // 360 is the middle of the design width, so 720 - x is the mirrored spot.
    EXPECT_LT(glm::length(shot.At({720.0f - ball.x, ball.y})), 0.1f);

    const Vec2 bar = Vec2(camera->WorldToScreenPoint({0.0f, -0.6f, 0.0f}));
    EXPECT_GT(shot.At(bar).b, 0.9f);
    // The glow spills past the bar's edge onto the black background.
    const Vec3 halo = shot.At(bar + Vec2(0.0f, 40.0f));
    EXPECT_GT(halo.b, 0.05f);
    // Compared with a spot far from the bar, so that a picture too bright all over doesn't pass as
    // glow.
    EXPECT_GT(halo.b, 3.0f * glm::length(shot.At({360.0f, 1100.0f})));

    const Vec3 corner = shot.At({70.0f, 1210.0f});
    EXPECT_GT(corner.g, 0.9f);
    EXPECT_LT(corner.r + corner.b, 0.1f);
    std::filesystem::remove(path);
}

TEST(DesktopRender, WithoutADisplayOpeningGivesOneClearLineAndNoCrash) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);
    // The cast gives both entries the same type, without which the list's type can't be deduced. A
    // null driver leaves the choice to SDL, and then either outcome below is accepted.
    for (const char* driver : {"dummy", static_cast<const char*>(nullptr)}) {
        ScopedEnv sdl("SDL_VIDEODRIVER", driver);
        std::string error;
        auto backend = DesktopBackend::Create(DesktopSettings{}, error);
        if (backend) {
            // SDL fell back to drawing off screen: that works, but the player must be told.
            EXPECT_NE(backend->notice().find("DISPLAY"), std::string::npos) << backend->notice();
            EXPECT_NE(backend->notice().find("--headless"), std::string::npos);
        } else {
            EXPECT_NE(error.find("--headless"), std::string::npos) << error;
            // The player sees this text, so it has to fit on one line.
            EXPECT_EQ(error.find('\n'), std::string::npos);
        }
        if (driver) {
            EXPECT_FALSE(backend) << "the dummy driver has no GL";
        }
    }
}

// Frames far over their budget: the scene is drawn smaller, down to half, while the screen's
// interface and the finished picture keep their full size; the autoplay's figures count them.
TEST(DesktopRender, LateFramesShrinkTheSceneButNotTheScreen) {
    ScopedEnv display("DISPLAY", nullptr);
    ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    DesktopSettings settings;
    settings.windowWidth = 360;
    settings.windowHeight = 640;
    settings.vsync = false;
    std::string error;
    auto backend = DesktopBackend::Create(settings, error);
    if (!backend) GTEST_SKIP() << "no off-screen GL here: " << error;
    Engine engine(*backend);
    engine.scenes().Register({0, "Late", [](Scene& s) {
        s.CreateObject("Camera").AddComponent<Camera>().backgroundColor = {0.2f, 0.0f, 0.0f, 1.0f};
        Canvas& canvas = UiFactory::CreateCanvas(s, "Canvas");
        UiFactory::CreateImage(canvas.gameObject(), "Corner", UiRectSpec::Pinned({0, 1}, {20, -20}, {100, 100}),
                               {0, 1, 0, 1});
    }, 0.02f});
    engine.scenes().LoadScene(0);
    engine.scenes().ApplyPendingLoad();
    engine.RunFrame(1.0f / 30.0f);
    // The first frame runs before the budget is cut and gives the full height to compare with.
    const int fullHeight = backend->stats().sceneHeight;
    ASSERT_GT(fullHeight, 0);
    // A budget of a tenth of a millisecond: every frame is late.
    engine.targetFrameRate = 10000;
    for (int i = 0; i < 30; ++i) engine.RunFrame(1.0f / 30.0f);
    // The tolerance of 1 allows for rounding when the height is halved.
    EXPECT_NEAR(backend->stats().sceneHeight, fullHeight / 2, 1);

    const std::string path = ::testing::TempDir() + "/desktop_late_test.png";
    ASSERT_TRUE(backend->SaveScreenshot(path, error)) << error;
    Picture shot;
    ASSERT_TRUE(ReadPng(path, shot));
    EXPECT_EQ(shot.width, 360);
    EXPECT_EQ(shot.height, 640);
    EXPECT_GT(shot.At({70.0f, 1210.0f}).g, 0.9f) << "the interface is drawn at full size over the scaled scene";
    // The half-size scene, finished at its own size, is scaled up over the whole picture.
    for (const Vec2 at : {Vec2(700.0f, 20.0f), Vec2(360.0f, 640.0f), Vec2(20.0f, 20.0f)}) {
        const auto c = shot.At(at);
        EXPECT_GT(c.r, 0.2f) << at.x << ", " << at.y;
        EXPECT_LT(c.g, 0.05f) << at.x << ", " << at.y;
    }
    std::filesystem::remove(path);

    const FrameTimes* times = backend->frameTimes();
    ASSERT_NE(times, nullptr);
    EXPECT_EQ(times->frames(), 30);
    // 31 frames were run and 30 are counted; one of these may be within budget.
    EXPECT_GE(times->framesOverBudget(), 29);
}

}  // namespace
}  // namespace medal
