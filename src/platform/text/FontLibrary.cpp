/*
 * Turns a fontconfig pattern into a Font, a chain of faces to try in order, and keeps fonts and
 * faces for reuse. Get looks among the finished fonts first; on a miss, Sort ranks the installed
 * fonts and FaceFor turns each candidate into a shared FontFace. The chain holds the best match,
 * then the fallback font's first face, then the other candidates. Separately, SetRasterScale sets
 * the glyph scale and empties the atlas when it changes.
 */
#include "platform/text/FontLibrary.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include <fontconfig/fontconfig.h>

#include "platform/text/TextSettings.h"

namespace medal {

namespace {

// fontconfig's own rule for family names: "IPA Gothic" and "ipagothic" are the same family.
bool SameFamily(const char* a, const char* b) {
    // Skips spaces, lowers ASCII letters and moves the caller's pointer on. At the end it returns
    // NUL without moving, so the shorter name is never read past its end.
    const auto next = [](const char*& p) {
        while (*p == ' ') ++p;
        const char c = *p ? *p++ : '\0';
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    };
    for (;;) {
        const char ca = next(a);
        const char cb = next(b);
        if (ca != cb) return false;
        if (ca == '\0') return true;
    }
}

}  // namespace

FontLibrary& FontLibrary::I() {
    static FontLibrary library;
    return library;
}

// The two libraries start independently; if either fails, its null pointer makes Sort return no
// candidates.
FontLibrary::FontLibrary() : fallbackPattern_(std::string(TextSettings::kFallbackFamily) + ":lang=ja") {
    if (FT_Init_FreeType(&freetype_) != 0) {
        freetype_ = nullptr;
        std::fprintf(stderr, "medal: FreeType cannot start; texts stay empty\n");
    }
    config_ = FcInitLoadConfigAndFonts();
    if (!config_) std::fprintf(stderr, "medal: fontconfig cannot load its settings; texts stay empty\n");
}

FontLibrary::~FontLibrary() {
    // The order matters: fonts point into the faces, and each face must close its FT_Face before
    // FreeType itself shuts down.
    fonts_.clear();
    faces_.clear();
    if (freetype_) FT_Done_FreeType(freetype_);
    if (config_) FcConfigDestroy(config_);
}

std::vector<FontLibrary::Candidate> FontLibrary::Sort(const std::string& pattern) const {
    std::vector<Candidate> out;
    if (!config_ || !freetype_) return out;
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>(pattern.c_str()));
    // A pattern that cannot be parsed is treated as an empty one, which accepts any family.
    if (!pat) pat = FcPatternCreate();
    FcChar8* wanted = nullptr;
    // Read before the substitutions below, which can add families to the pattern and hide whether
    // the caller named one. The name is copied because the pattern is about to change.
    const bool anyFamily = FcPatternGetString(pat, FC_FAMILY, 0, &wanted) != FcResultMatch;
    std::string wantedFamily = anyFamily ? std::string() : reinterpret_cast<const char*>(wanted);
    FcConfigSubstitute(config_, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult result = FcResultNoMatch;
    // Trimmed: each later font adds characters the ones before it lack, which is what a fallback
    // chain wants.
    FcFontSet* set = FcFontSort(config_, pat, FcTrue, nullptr, &result);
    if (set) {
        // The comparison lets in one candidate more than the limit, the main face plus its extras:
        // a limit of 4 would give up to 5.
        for (int i = 0; i < set->nfont && out.size() <= TextSettings::kMaxExtraFaces; ++i) {
            FcPattern* font = set->fonts[i];
            FcChar8* file = nullptr;
            FcBool scalable = FcFalse;
            if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch) continue;
            // Glyphs are rasterised from outlines, so bitmap-only fonts cannot serve.
            if (FcPatternGetBool(font, FC_SCALABLE, 0, &scalable) == FcResultMatch && !scalable)
                continue;
            int index = 0;
            FcPatternGetInteger(font, FC_INDEX, 0, &index);
            Candidate c{reinterpret_cast<const char*>(file), index, {}, anyFamily};
            FcChar8* family = nullptr;
            // A font may list several family names. The first is kept as its name, but a match on
            // any of them counts.
            for (int n = 0; FcPatternGetString(font, FC_FAMILY, n, &family) == FcResultMatch; ++n) {
                if (n == 0) c.family = reinterpret_cast<const char*>(family);
                if (!anyFamily &&
                    SameFamily(reinterpret_cast<const char*>(family), wantedFamily.c_str()))
                    c.familyMatches = true;
            }
            out.push_back(std::move(c));
        }
        FcFontSetDestroy(set);
    }
    FcPatternDestroy(pat);
    return out;
}

Font::Link FontLibrary::FaceFor(const Candidate& c) {
    for (std::size_t i = 0; i < faces_.size(); ++i)
        if (faces_[i]->path() == c.path) return {faces_[i].get(), static_cast<std::uint16_t>(i)};
    // The id handed out is the position in faces_, so entries must not be reordered or removed
    // while links to them exist.
    faces_.push_back(std::make_unique<FontFace>(freetype_, c.path, c.index, c.family));
    return {faces_.back().get(), static_cast<std::uint16_t>(faces_.size() - 1)};
}

const Font& FontLibrary::Get(std::string_view pattern) {
    if (auto it = fonts_.find(pattern); it != fonts_.end()) return *it->second;
    const std::string key(pattern);
    const std::vector<Candidate> found = Sort(key);
    std::vector<Font::Link> chain;
    // Skips a face already in the chain, since the fallback face can also turn up among the
    // candidates.
    const auto add = [&chain](Font::Link link) {
        const bool known = std::any_of(chain.begin(), chain.end(),
                                       [&](const Font::Link& l) { return l.face == link.face; });
        if (!known) chain.push_back(link);
    };
    // An empty result still becomes a cached Font, so the message appears once per pattern.
    if (found.empty()) {
        std::fprintf(stderr, "medal: no installed font matches \"%s\"; its texts stay empty\n",
                     key.c_str());
    } else {
        if (!found.front().familyMatches) {
            std::fprintf(stderr, "medal: font \"%s\" is not installed; using \"%s\" instead\n",
                         key.c_str(), found.front().family.c_str());
        }
        add(FaceFor(found.front()));
        // The fallback pattern skips this step, so building the fallback font does not ask for
        // itself.
        if (key != fallbackPattern_ && !fallback().empty()) add(fallback().chain().front());
        for (std::size_t i = 1; i < found.size(); ++i) add(FaceFor(found[i]));
    }
    auto font = std::make_unique<Font>(std::move(chain));
    // The map holds pointers to the fonts, so the returned reference survives later insertions.
    return *fonts_.emplace(key, std::move(font)).first->second;
}

void FontLibrary::SetRasterScale(float pixelsPerUnit) {
    // Beyond these the atlas would either blur everything or fill with a handful of glyphs.
    const float scale = std::clamp(pixelsPerUnit, 0.25f, 4.0f);
    // Tiny changes keep the atlas: going from 1.0 to 1.0005 does nothing, while 1.01 clears it.
    // The clamped value is compared, so moving from 5 to 8 also changes nothing.
    if (std::fabs(scale - rasterScale_) < 1e-3f) return;
    rasterScale_ = scale;
    atlas_.Clear();
}

}  // namespace medal
