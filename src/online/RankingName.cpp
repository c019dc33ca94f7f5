/*
 * Rebuilds a name code point by code point, dropping those that AccessRules refuses, so the upload
 * applies the server's own rule.
 */
#include "online/RankingName.h"

#include "platform/text/Utf8.h"
#include "server/AccessRules.h"

namespace medal {

std::string RankingName::Clean(std::string_view name) {
    std::string clean;
    for (std::size_t pos = 0; pos < name.size();) {
        const char32_t c = Utf8::Next(name, pos);
        if (!AccessRules::IsRefusedInName(c)) Utf8::Append(clean, c);
    }
    return clean;
}

}  // namespace medal
