#include "core/NonAllocUtil.h"

#include "platform/ui/Text.h"

namespace medal {

namespace {

constexpr int kDigitZero = 48;  // character code of '0'

// Fills cells [0, count) from the last to the first with the lowest digits of `value`.
void FillDigits(std::span<int> cells, int count) {
    for (int i = count - 1; i >= 0; --i) {
        cells[static_cast<std::size_t>(i)] = kDigitZero + NonAllocUtil::value % 10;
        NonAllocUtil::value /= 10;
    }
}

}  // namespace

void NonAllocUtil::SetCharNonAlloc(Text& text, std::span<int> characters, int number, bool zeroFlg) {
    value = number < 0 ? 0 : number;
    const int cells = static_cast<int>(characters.size());
    if (zeroFlg) {
        FillDigits(characters, cells);
        text.SetCharacters(characters);
        return;
    }
    // The digit count of log10 + 1, counted in integers so no power of ten can round down.
    digit = 1;
    for (int rest = value / 10; rest > 0; rest /= 10) ++digit;
    const int shown = digit < cells ? digit : cells;
    FillDigits(characters, shown);
    text.SetCharacters(characters.first(static_cast<std::size_t>(shown)));
}

}  // namespace medal
