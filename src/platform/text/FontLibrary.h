#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/Font.h"
#include "platform/text/GlyphAtlas.h"

typedef struct _FcConfig FcConfig;

namespace medal {

// The fonts of the app and their one shared glyph atlas, found through fontconfig. Lives for the
// whole run; only the main thread touches it.
class FontLibrary {
public:
    static FontLibrary& I();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary();

    // A font by fontconfig pattern ("Bebas Neue", "Comfortaa:weight=bold"). A family that is not
    // installed gets one message and whatever face fontconfig ranks first, never a failure.
    const Font& Get(std::string_view pattern);
    // The Japanese face every font falls back to; also the font of texts given none.
    const Font& fallback() { return Get(fallbackPattern_); }

    GlyphAtlas& atlas() { return atlas_; }
    // Pixels rasterised per design unit. The renderer sets it to the window's scale so glyphs stay
    // crisp; changing it clears the atlas.
    float rasterScale() const { return rasterScale_; }
    void SetRasterScale(float pixelsPerUnit);

private:
    FontLibrary();
    struct Candidate {
        std::string path;
        int index;
        std::string family;
        bool familyMatches;
    };
    std::vector<Candidate> Sort(const std::string& pattern) const;
    Font::Link FaceFor(const Candidate& c);

    FT_Library freetype_ = nullptr;
    FcConfig* config_ = nullptr;
    std::string fallbackPattern_;
    std::vector<std::unique_ptr<FontFace>> faces_;
    std::map<std::string, std::unique_ptr<Font>, std::less<>> fonts_;
    GlyphAtlas atlas_;
    float rasterScale_ = 1.0f;
};

}  // namespace medal
