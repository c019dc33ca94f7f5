#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "ClipAnalysis.h"
#include "SoundLibrary.h"

namespace medal::testing {
namespace {

std::string Name(BGM_Code code) { return std::string(ClipFile(code)); }
std::string Name(SE_Code code) { return std::string(ClipFile(code)); }

class MusicTrack : public ::testing::TestWithParam<int> {
protected:
    BGM_Code code() const { return static_cast<BGM_Code>(GetParam()); }
};

TEST_P(MusicTrack, IsAStereoLoopOfHalfAMinuteOrSoThatKeepsPlaying) {
    const Clip& clip = GeneratedClip(code());
    EXPECT_EQ(clip.bitsPerSample, 16);
    EXPECT_EQ(clip.channels, 2);
    EXPECT_EQ(clip.rate, 22050);
    EXPECT_GE(clip.seconds(), 20.0);
    EXPECT_LE(clip.seconds(), 60.0);
    EXPECT_GT(Rms(clip.mono, 0, clip.mono.size()), 0.08);
    EXPECT_LT(Peak(clip.mono), 0.99) << "clipped";
}

TEST_P(MusicTrack, LoopsWithoutAClick) {
    const Clip& clip = GeneratedClip(code());
    EXPECT_LT(SeamBend(clip), 1.0) << Name(code()) << " bends at the loop point more than anywhere else";
    // Nor does it fade out and start again: the music carries on through the loop point.
    const std::size_t window = static_cast<std::size_t>(0.1 * clip.rate);
    const double tail = Rms(clip.mono, clip.mono.size() - window, clip.mono.size());
    const double head = Rms(clip.mono, 0, window);
    EXPECT_GT(tail, 0.02) << Name(code());
    EXPECT_GT(head, 0.02) << Name(code());
    EXPECT_LT(std::fabs(20.0 * std::log10(head / tail)), 12.0) << Name(code());
}

INSTANTIATE_TEST_SUITE_P(EveryCode, MusicTrack, ::testing::Range(0, static_cast<int>(BGM_COUNT)));

class SoundEffect : public ::testing::TestWithParam<int> {
protected:
    SE_Code code() const { return static_cast<SE_Code>(GetParam()); }
};

TEST_P(SoundEffect, IsShortAudibleAndStartsAtOnce) {
    const Clip& clip = GeneratedClip(code());
    EXPECT_EQ(clip.bitsPerSample, 16);
    EXPECT_EQ(clip.channels, 1);
    EXPECT_EQ(clip.rate, 44100);
    EXPECT_GE(clip.seconds(), 0.1);
    EXPECT_LE(clip.seconds(), 3.0);
    const double peak = Peak(clip.mono);
    EXPECT_GT(peak, 0.3);
    EXPECT_LT(peak, 0.99) << "clipped";
    EXPECT_GT(Rms(clip.mono, 0, clip.mono.size()), 0.03);
    // An effect marks an event: it must sound within a few milliseconds of being played.
    std::size_t onset = 0;
    while (onset < clip.mono.size() && std::fabs(clip.mono[onset]) < 0.05 * peak) ++onset;
    EXPECT_LT(onset, static_cast<std::size_t>(0.02 * clip.rate)) << Name(code());
    // And it dies away rather than being cut off.
    const std::size_t window = static_cast<std::size_t>(0.01 * clip.rate);
    EXPECT_LT(Peak(std::vector<float>(clip.mono.end() - static_cast<long>(window), clip.mono.end())), 0.05 * peak) << Name(code());
}

INSTANTIATE_TEST_SUITE_P(EveryCode, SoundEffect, ::testing::Range(0, static_cast<int>(SE_COUNT)));

// Fingerprint units are tens of dB: 3 is, say, nine bands or moments each 10 dB apart, which
// any listener hears as a different sound.
constexpr double kDistinctEffects = 3.0;

TEST(SoundEffects, AreDistinctFromEachOther) {
    std::vector<std::vector<double>> prints;
    for (std::size_t i = 0; i < SE_COUNT; ++i) prints.push_back(Fingerprint(GeneratedClip(static_cast<SE_Code>(i))));
    for (std::size_t i = 0; i < SE_COUNT; ++i)
        for (std::size_t j = i + 1; j < SE_COUNT; ++j)
            EXPECT_GT(Distance(prints[i], prints[j]), kDistinctEffects)
                << Name(static_cast<SE_Code>(i)) << " and " << Name(static_cast<SE_Code>(j)) << " sound alike";
}

TEST(MusicTracks, EachIsKnownFromEitherHalfAmongAllTracks) {
    // Each half of a track must be nearer to its own other half than to any half of another
    // track: the tracks differ by more than a track differs from itself.
    struct Half {
        std::size_t track;
        std::vector<double> print;
    };
    std::vector<Half> halves;
    for (std::size_t i = 0; i < BGM_COUNT; ++i) {
        const Clip& clip = GeneratedClip(static_cast<BGM_Code>(i));
        const std::size_t middle = clip.mono.size() / 2;
        halves.push_back({i, MusicFingerprint(Slice(clip, 0, middle))});
        halves.push_back({i, MusicFingerprint(Slice(clip, middle, clip.mono.size()))});
    }
    for (std::size_t h = 0; h < halves.size(); ++h) {
        std::size_t nearest = h;
        for (std::size_t other = 0; other < halves.size(); ++other)
            if (other != h && (nearest == h || Distance(halves[h].print, halves[other].print) <
                                                   Distance(halves[h].print, halves[nearest].print)))
                nearest = other;
        EXPECT_EQ(halves[nearest].track, halves[h].track)
            << "half " << h % 2 << " of " << Name(static_cast<BGM_Code>(halves[h].track)) << " is nearer to "
            << Name(static_cast<BGM_Code>(halves[nearest].track));
    }
}

}  // namespace
}  // namespace medal::testing
