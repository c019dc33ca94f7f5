/*
 * Checks rendering both in memory and against the clips on disk. One test renders a one-bar song
 * whose only note crosses the loop point and measures the result after ToClip has turned the bus
 * into a clip. The others render a code twice with default settings, require identical samples,
 * and then compare with GeneratedClip, so the sound files must exist before these tests run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ClipAnalysis.h"
#include "ClipRenderer.h"
#include "SongRenderer.h"
#include "SoundLibrary.h"

namespace medal::testing {
namespace {

using soundgen::Bus;

Clip ToClip(const Bus& bus) {
    Clip clip;
    clip.rate = static_cast<int>(bus.rate());
    clip.channels = 2;
    clip.channel = {bus.left(), bus.right()};
    for (std::size_t i = 0; i < bus.frames(); ++i) clip.mono.push_back(0.5f * (bus.left()[i] + bus.right()[i]));
    return clip;
}

TEST(SongRenderer, ANoteHeldOverTheLoopPointCarriesOnIntoTheStart) {
    soundgen::Song song;
    song.bpm = 120.0;
    song.bars = 1;
    soundgen::Part part;
    part.patch.wave = soundgen::Wave::Saw;
    part.patch.sustain = 1.0f;
    part.reverbSend = 0.3f;
    // Starts half a beat before the end of the loop and is held for a whole beat.
    part.notes.push_back({3.5, 1.0, 57, 1.0f});
    song.parts.push_back(part);
    const soundgen::SongRenderer renderer(22050.0, 7);
    const Bus bus = renderer.Render(song);
    ASSERT_EQ(bus.frames(), renderer.LoopFrames(song));
    // Four beats at 120 bpm last 2 s, which is 44100 frames at 22050 Hz.
    EXPECT_EQ(bus.frames(), 44100u);

    const Clip clip = ToClip(bus);
    // A beat is 0.5 s, so a quarter of it is 0.125 s, or 2756 frames. The note starts at 1.75 s
    // and ends at 2.25 s, so after wrapping it sounds for the first two of these windows; the
    // fourth holds only release and reverb.
    const std::size_t quarterBeat = 2756;
    EXPECT_GT(Rms(clip.mono, 0, quarterBeat), 0.05) << "the second half of the note is missing from the start";
    EXPECT_LT(Rms(clip.mono, 3 * quarterBeat, 4 * quarterBeat), 0.5 * Rms(clip.mono, 0, quarterBeat))
        << "the note should have been released within the first beat";
    EXPECT_LT(SeamBend(clip), 1.0);
}

TEST(Generator, WritesExactlyWhatItRendersEveryTime) {
    const soundgen::GeneratorSettings settings;
    for (SE_Code code : {SE_Code::ボタン, SE_Code::JPファンファーレ}) {
        const Bus first = soundgen::RenderEffectClip(code, settings);
        const Bus second = soundgen::RenderEffectClip(code, settings);
        ASSERT_EQ(first.left(), second.left()) << ClipFile(code);
        // The build's file is this render, mixed to mono and rounded to 16 bits.
        const Clip& written = GeneratedClip(code);
        // Must hold before the loop, which indexes the written clip by the render's frame count.
        ASSERT_EQ(written.mono.size(), first.frames());
        double worst = 0.0;
        for (std::size_t i = 0; i < first.frames(); ++i) {
            const double expected = 0.5 * (first.left()[i] + first.right()[i]);
            worst = std::max(worst, std::fabs(expected - written.mono[i]));
        }
        // Rounding to 16 bits costs up to half a step; the bound leaves one more step of slack.
        EXPECT_LT(worst, 1.5 / 32768.0) << ClipFile(code);
    }
}

TEST(Generator, RendersMusicTheSameWayEveryTime) {
    const soundgen::GeneratorSettings settings;
    const Bus first = soundgen::RenderMusicClip(BGM_Code::ラッシュチャンス, settings);
    const Bus second = soundgen::RenderMusicClip(BGM_Code::ラッシュチャンス, settings);
    EXPECT_EQ(first.left(), second.left());
    EXPECT_EQ(first.right(), second.right());
    EXPECT_EQ(first.frames(), GeneratedClip(BGM_Code::ラッシュチャンス).mono.size());
}

}  // namespace
}  // namespace medal::testing
