#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace medal {

// UTF-8 reading and writing for texts. Malformed bytes never stop a text from showing: each one
// decodes to U+FFFD and the reader moves on by one byte.
struct Utf8 {
    static constexpr char32_t kReplacement = 0xFFFD;

    // Decodes the code point starting at `pos` and moves `pos` past it. `pos` must be < size.
    static char32_t Next(std::string_view s, std::size_t& pos);
    // Appends the UTF-8 form of `cp` (invalid code points become U+FFFD).
    static void Append(std::string& out, char32_t cp);
};

}  // namespace medal
