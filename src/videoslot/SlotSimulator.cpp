/*
 * Plays games by driving the engine through the same steps and in the same order of draws as the
 * scene, without waits. PlayGame runs one paid spin, then any free spins it won, while Spin
 * repeats fill, fall and check until no line wins. Tiles left above the window after a cascade
 * stay for the next spin, except around free spins, where they are cleared. Counts gather in the
 * tally across games.
 */
#include "videoslot/SlotSimulator.h"

namespace medal {

namespace {
constexpr int kTopRow = SlotTables::ROWS - 1;
constexpr int kFirstHiddenRow = SlotTables::VIEW_ROWS;
constexpr int kLastViewRow = SlotTables::VIEW_ROWS - 1;
}  // namespace

SlotSimulator::Stream::Stream(std::uint64_t seed) {
    Next();
    state_ += seed;
    Next();
}

std::uint32_t SlotSimulator::Stream::Next() {
    const std::uint64_t old = state_;
    state_ = old * 6364136223846793005ull + 1442695040888963407ull;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask keeps the left shift below 32: with a rotation of 0 it becomes 0 instead of 32,
    // which would be undefined for a 32-bit value.
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
}

float SlotSimulator::Stream::Value() {
    // 24 bits, as many as a float holds exactly; 0 and 1 both reachable like the game's draw.
    return static_cast<float>(static_cast<double>(Next() >> 8) / ((1u << 24) - 1));
}

int SlotSimulator::Stream::Range(int a, int b) {
    if (b <= a) return a;
    const auto span = static_cast<std::uint64_t>(b - a);
    // Scales the 32-bit draw to the span and keeps the high half: a draw of 2^31 with a span of 8
    // gives a + 4, and b itself is never reached.
    return a + static_cast<int>((static_cast<std::uint64_t>(Next()) * span) >> 32);
}

SlotSimulator::SlotSimulator(std::uint64_t seed, std::span<const PayLine> lines)
    : own_(seed), random_(own_), engine_(random_, lines) {
    // The first spin throws this window away, but the scene fills its own at the start too, so the
    // 15 draws keep both in step.
    engine_.Fill(0, kLastViewRow, SlotTables::nomalIncidence);
}

SlotSimulator::SlotSimulator(SlotRandom& random, std::span<const PayLine> lines)
    : own_(0), random_(random), engine_(random_, lines) {
    engine_.Fill(0, kLastViewRow, SlotTables::nomalIncidence);
}

int SlotSimulator::Spin(std::span<const float> weights, int betLV) {
    engine_.Clear(0, kLastViewRow);
    int spinWin = 0;
    while (true) {
        // Fills just the gaps above the window; tiles that did not fall last time keep their
        // symbol.
        engine_.Fill(kFirstHiddenRow, kTopRow, weights);
        engine_.Fall();
        const auto& hits = engine_.HitLineCheck();
        if (hits.empty()) return spinWin;
        const int winValue = engine_.GetWinValue(betLV);
        tally_.AddLines(hits);
        tally_.AddWin(winValue, betLV);
        spinWin = SlotEngine::AddCapped(spinWin, winValue);
        engine_.DeleteHits();
        ++tally_.cascades;
    }
}

int SlotSimulator::PlayGame(const Setup& setup) {
    ++tally_.games;
    tally_.stakeTotal += SlotTables::Stake(setup.betLV);
    const std::span<const float> baseWeights =
        setup.rewarded ? std::span<const float>(SlotTables::rewardIncidence) : SlotTables::nomalIncidence;
    int totalWin = Spin(baseWeights, setup.betLV);

    // Counted after the last cascade, on the window as it came to rest.
    const int freeSpins = SlotEngine::FreeSpinsFor(engine_.CountScatters(), setup.friday);
    if (freeSpins > 0) {
        ++tally_.freeSpinAwards;
        engine_.wildSymbol = static_cast<SymbolType>(random_.Range(Index(SymbolType::cherry), Index(SymbolType::wild)));
        // Leftover tiles came from the base weights and could bring a scatter into the free spins;
        // the second clear below keeps extra wilds out of the next paid spin.
        engine_.Clear(kFirstHiddenRow, kTopRow);
        for (int left = freeSpins; left > 0; --left) {
            ++tally_.freeSpins;
            totalWin = SlotEngine::AddCapped(totalWin, Spin(SlotTables::freespinIncidence, setup.betLV));
        }
        engine_.wildSymbol = SymbolType::none;
        engine_.Clear(kFirstHiddenRow, kTopRow);
    }
    tally_.winTotal += totalWin;
    return totalWin;
}

}  // namespace medal
