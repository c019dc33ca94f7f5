#include <gtest/gtest.h>

#include "ClipAnalysis.h"
#include "SoundLibrary.h"

namespace medal::testing {
namespace {

enum class Pitch { Any, Rises, Falls };

struct Meaning {
    SE_Code code;
    double minSeconds;
    double maxSeconds;
    Pitch pitch;
};

// Octaves per second that a listener hears as the sound going up or down.
constexpr double kAudibleSlope = 0.3;

class EffectMeaning : public ::testing::TestWithParam<Meaning> {};

TEST_P(EffectMeaning, LengthAndPitchFitWhatItMarks) {
    const Meaning& m = GetParam();
    const Clip& clip = GeneratedClip(m.code);
    const std::string name(ClipFile(m.code));
    EXPECT_GE(clip.seconds(), m.minSeconds) << name;
    EXPECT_LE(clip.seconds(), m.maxSeconds) << name;
    const double slope = PitchSlope(clip);
    if (m.pitch == Pitch::Rises) {
        EXPECT_GT(slope, kAudibleSlope) << name << " should rise";
    } else if (m.pitch == Pitch::Falls) {
        EXPECT_LT(slope, -kAudibleSlope) << name << " should fall";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Effects, EffectMeaning,
    ::testing::Values(
        // Acknowledges a press and is gone before the next one.
        Meaning{SE_Code::ボタン, 0.1, 0.15, Pitch::Any},
        // Nails are hit many times a second; reels stop in quick succession.
        Meaning{SE_Code::ボール弾き, 0.1, 0.15, Pitch::Any},
        Meaning{SE_Code::リール停止, 0.1, 0.3, Pitch::Any},
        // Repeats every 0.2 s while a jackpot pays out.
        Meaning{SE_Code::ペイアウト, 0.1, 0.3, Pitch::Any},
        // The coin's note flips up; many of them play at once, so it is short.
        Meaning{SE_Code::メダルゲット, 0.1, 0.5, Pitch::Rises},
        // Losing falls; so does a power running out.
        Meaning{SE_Code::ボールアウト, 0.8, 3.0, Pitch::Falls},
        Meaning{SE_Code::無敵終了, 0.3, 3.0, Pitch::Falls},
        // Gains climb.
        Meaning{SE_Code::ステップアップ, 0.3, 1.5, Pitch::Rises},
        Meaning{SE_Code::WINカウントアップ, 0.5, 3.0, Pitch::Rises},
        Meaning{SE_Code::ボール追加, 0.1, 0.8, Pitch::Rises},
        Meaning{SE_Code::ボール発射, 0.1, 0.5, Pitch::Rises},
        // A fanfare takes its time.
        Meaning{SE_Code::ファンファーレ, 1.5, 3.0, Pitch::Any},
        Meaning{SE_Code::JPファンファーレ, 2.0, 3.0, Pitch::Any},
        Meaning{SE_Code::JP抽選終了ファンファーレ, 2.0, 3.0, Pitch::Any},
        Meaning{SE_Code::ビンゴファンファーレ, 2.0, 3.0, Pitch::Any}));

TEST(PayoutSounds, GrowWithThePayout) {
    // Small, medium and large wins: each tier lasts longer and carries more sound than the last.
    const Clip* tiers[] = {&GeneratedClip(SE_Code::配当1), &GeneratedClip(SE_Code::配当2), &GeneratedClip(SE_Code::配当3)};
    auto energy = [](const Clip& c) {
        const double rms = Rms(c.mono, 0, c.mono.size());
        return rms * rms * c.seconds();
    };
    for (int i = 0; i + 1 < 3; ++i) {
        EXPECT_LT(tiers[i]->seconds(), tiers[i + 1]->seconds()) << "tier " << i + 1;
        EXPECT_LT(energy(*tiers[i]), energy(*tiers[i + 1])) << "tier " << i + 1;
    }
}

}  // namespace
}  // namespace medal::testing
