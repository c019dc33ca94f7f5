#include "online/RankingName.h"

#include "platform/text/Utf8.h"

namespace medal {

bool RankingName::IsRefused(char32_t c) {
    const bool control = c < 0x20 || (c >= 0x7F && c <= 0x9F);
    const bool bidi = c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
                      (c >= 0x2066 && c <= 0x2069);
    return control || bidi;
}

std::string RankingName::Clean(std::string_view name) {
    std::string clean;
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t c = Utf8::Next(name, pos);
        if (!IsRefused(c)) Utf8::Append(clean, c);
    }
    return clean;
}

}  // namespace medal
