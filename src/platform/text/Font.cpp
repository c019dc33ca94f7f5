/*
 * Finds the face for a character by trying the chain in order and caches the answer, while family
 * and line metrics come from the first face.
 */
#include "platform/text/Font.h"

namespace medal {

namespace {
// family() returns a reference, so its empty answer must outlive the call.
const std::string kNoFamily;
}

Font::Font(std::vector<Link> chain) : chain_(std::move(chain)) {}

const std::string& Font::family() const {
    return chain_.empty() ? kNoFamily : chain_.front().face->family();
}

GlyphRef Font::Resolve(char32_t code) const {
    if (chain_.empty()) return {};
    if (auto it = resolved_.find(code); it != resolved_.end()) return it->second;
    // Glyph 0 of the first face stands if the loop finds nothing, and that miss is cached too.
    GlyphRef ref{chain_.front().face, chain_.front().faceId, 0};
    for (const Link& link : chain_) {
        if (const unsigned glyph = link.face->GlyphIndex(code)) {
            ref = GlyphRef{link.face, link.faceId, glyph};
            break;
        }
    }
    resolved_.emplace(code, ref);
    return ref;
}

float Font::ascender() const { return chain_.empty() ? 0.8f : chain_.front().face->ascender(); }
float Font::descender() const { return chain_.empty() ? 0.2f : chain_.front().face->descender(); }
float Font::lineHeight() const { return chain_.empty() ? 1.0f : chain_.front().face->lineHeight(); }

}  // namespace medal
