#pragma once
#include <string_view>
#include <vector>

#include "platform/text/StyledChar.h"

namespace medal {

// Reads the rich-text tags texts use: <size=N> (design units), <size=N%> (of the text's own size,
// as the other sizes are not cumulative), <color=name>, <color=#RRGGBB> or #RRGGBBAA, with their
// closing tags. Size and colour tags nest independently, so "<size=9><color=red>a</size>b</color>"
// still reads as the writer meant. Anything that is not one of these tags, a closing tag with
// nothing open, or a tag nested deeper than kMaxDepth shows as the plain text it is.
class RichTextParser {
public:
    static constexpr int kMaxDepth = 16;

    // Replaces `out` with the characters of `utf8`; keeps its capacity, so a text that changes
    // every frame allocates nothing once it has seen its longest string.
    static void Parse(std::string_view utf8, float baseSize, const Color& baseColor, bool richText,
                      std::vector<StyledChar>& out);
};

}  // namespace medal
