#pragma once
#include <span>

namespace medal {

class Text;

// Writes a number into a text through the caller's own buffer of character codes, so counters
// redrawn every frame build no string. Main thread only: the scratch values are shared.
class NonAllocUtil {
public:
    static inline int value = 0;  // what is left of the number being written
    static inline int digit = 0;  // digits written in the unpadded form

    // zeroFlg: right-aligned with leading zeros across the whole buffer, higher digits that do
    // not fit dropped. Otherwise just the number's digits at the start of the buffer (a buffer
    // too short for them keeps the lowest digits). A negative number is written as 0.
    static void SetCharNonAlloc(Text& text, std::span<int> characters, int number, bool zeroFlg);
};

}  // namespace medal
