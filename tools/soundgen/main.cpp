// Writes every music track and sound effect of the game as WAV files into one folder, at build
// time. Usage: medal-soundgen <output folder>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ClipRenderer.h"
#include "WavWriter.h"

namespace {

using medal::BGM_Code;
using medal::SE_Code;
using namespace medal::soundgen;

// Enough to keep generation to a few seconds without crowding a parallel build.
constexpr unsigned kMaxThreads = 8;

// One clip to produce: its file name within the output folder, the call that renders it and the
// channel count to write. Rendering is deferred until a worker picks the job up.
struct Job {
    std::string file;
    std::function<Bus()> render;
    int channels;
};

// The jobs hold settings by reference, so the caller must keep it alive until the last one has
// run. The code is captured by value because the loop variable is gone by then.
std::vector<Job> AllJobs(const GeneratorSettings& settings) {
    std::vector<Job> jobs;
    for (std::size_t i = 0; i < medal::BGM_COUNT; ++i) {
        const auto code = static_cast<BGM_Code>(i);
        jobs.push_back({std::string(medal::ClipFile(code)), [code, &settings] { return RenderMusicClip(code, settings); },
                        settings.musicChannels});
    }
    for (std::size_t i = 0; i < medal::SE_COUNT; ++i) {
        const auto code = static_cast<SE_Code>(i);
        jobs.push_back({std::string(medal::ClipFile(code)), [code, &settings] { return RenderEffectClip(code, settings); },
                        settings.effectChannels});
    }
    return jobs;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "soundgen: cannot create %s: %s\n", folder.c_str(), ec.message().c_str());
        return 1;
    }

    const auto started = std::chrono::steady_clock::now();
    const GeneratorSettings settings;
    // Neither the settings nor the job list changes once the threads start, so workers read both
    // without a lock.
    const std::vector<Job> jobs = AllJobs(settings);
    std::atomic<std::size_t> next{0};
    std::atomic<std::uintmax_t> bytes{0};
    std::mutex errorsLock;
    std::vector<std::string> errors;
    auto worker = [&] {
        // The atomic increment hands each index to exactly one worker, so long and short clips
        // balance themselves out. Each worker stops at its first index past the end.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const Job& job = jobs[i];
            const std::filesystem::path path = folder / job.file;
            std::string error;
            if (!WriteWav(path.string(), job.render(), job.channels, error)) {
                // The lock covers only the error list; rendering and writing run in parallel.
                const std::lock_guard lock(errorsLock);
                errors.push_back(error);
                // A failed clip does not stop the others, so one run reports every clip that could
                // not be written.
                continue;
            }
            bytes += std::filesystem::file_size(path, ec);
        }
    };
    // hardware_concurrency may return 0 when the count is unknown; the clamp then gives one
    // thread, and a 32-core machine gets 8.
    const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(worker);
    // Joining must come before errors and bytes are read below, and before the locals the workers
    // refer to go away.
    for (std::thread& t : pool) t.join();

    for (const std::string& e : errors) std::fprintf(stderr, "soundgen: %s\n", e.c_str());
    // Leaving here skips the list, so a run with a failed clip does not write it.
    if (!errors.empty()) return 1;

    // Written last: the build treats this list as the mark that every clip is in place.
    std::ofstream list(folder / "sounds.txt", std::ios::trunc);
    // Names follow job order, music first and then effects, whichever thread finished first, so
    // the list is the same from run to run.
    for (const Job& job : jobs) list << job.file << '\n';
    if (!list) {
        std::fprintf(stderr, "soundgen: cannot write %s\n", (folder / "sounds.txt").c_str());
        return 1;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // Megabytes here are units of 1048576 bytes, and the time covers rendering and writing but not
    // the creation of the folder.
    std::printf("soundgen: %zu clips, %.1f MB, %.1f s\n", jobs.size(), bytes / 1048576.0, seconds);
    return 0;
}
