#include "videoslot/LineOracle.h"

namespace medal {

namespace {

// The pay table written out again, rows cherry ... wild, for 3, 4 and 5 in a row.
constexpr int kPays[9][3] = {{3, 10, 20},   {4, 12, 30},  {5, 15, 40},    {6, 20, 60},    {10, 30, 100},
                             {12, 40, 300}, {15, 50, 600}, {20, 100, 1000}, {30, 200, 2000}};
constexpr int kWild = 8;
constexpr int kScatter = 9;
constexpr int kPlum = 2;
constexpr int kBell = 4;
constexpr int kBar = 5;

int RunPay(int symbol, int length) { return length >= 3 ? kPays[symbol][length - 3] : 0; }

}  // namespace

// The summary of the rules: a line that begins with wilds becomes the first other symbol after
// them; three wilds before cherry or lemon stay three wilds; before plum, watermelon or bell they
// pay five of that symbol when the fifth tile is it, else three wilds; before bar, seven or
// diamond they pay that symbol's run. Four wilds before bar, seven or diamond pay five of it,
// before anything else four wilds. A scatter ends every run and never starts one.
int LineOracle::Pay(const std::array<int, 5>& line) {
    if (line[0] == kScatter) return 0;
    int wilds = 0;
    while (wilds < 5 && line[wilds] == kWild) ++wilds;
    if (wilds == 5) return kPays[kWild][2];
    const int t = line[wilds];
    if (t == kScatter) return RunPay(kWild, wilds);
    int run = wilds;
    while (run < 5 && (line[run] == t || line[run] == kWild)) ++run;
    if (wilds == 4) return t >= kBar ? kPays[t][2] : kPays[kWild][1];
    if (wilds == 3) {
        if (t < kPlum) return kPays[kWild][0];
        if (t <= kBell) return line[4] == t ? kPays[t][2] : kPays[kWild][0];
        return RunPay(t, run);
    }
    return RunPay(t, run);
}

double LineOracle::Expectation(std::span<const float> weights) {
    double sum = 0.0;
    for (float w : weights) sum += w;
    std::array<double, 10> p{};
    for (std::size_t i = 0; i < weights.size() && i < p.size(); ++i) p[i] = weights[i] / sum;
    double expected = 0.0;
    std::array<int, 5> line{};
    for (int code = 0; code < 100000; ++code) {
        int rest = code;
        double probability = 1.0;
        for (int c = 0; c < 5; ++c) {
            line[c] = rest % 10;
            rest /= 10;
            probability *= p[line[c]];
        }
        if (probability > 0.0) expected += probability * Pay(line);
    }
    return expected;
}

}  // namespace medal
