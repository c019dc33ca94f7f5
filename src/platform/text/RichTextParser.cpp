/*
 * Splits a UTF-8 string into characters that each carry the size and colour in force where they
 * stand. One pass walks the bytes: at a '<' it looks for a nearby '>' and hands what lies between
 * to the parse state, which pushes or pops one of two separate stacks. An accepted tag vanishes
 * from the output; otherwise the '<' is decoded like other text. Each output character takes the
 * tops of both stacks, or the text's base values where a stack is empty.
 */
#include "platform/text/RichTextParser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "platform/text/Utf8.h"

namespace medal {

namespace {

// No tag the parser knows is longer than this; stopping the search for '>' here keeps a text
// full of stray '<' linear to read.
constexpr std::size_t kMaxTagBytes = 40;

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};

// The count must equal the number of rows: a spare entry would have an empty name, and an empty
// value as in <color=> would match it.
constexpr std::array<NamedColor, 23> kNamedColors{{
    {"aqua", 0x00ffff},   {"black", 0x000000},     {"blue", 0x0000ff},    {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},   {"darkblue", 0x0000a0},  {"fuchsia", 0xff00ff}, {"green", 0x008000},
    {"grey", 0x808080},   {"gray", 0x808080},      {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},    {"olive", 0x808000},
    {"orange", 0xffa500}, {"purple", 0x800080},    {"red", 0xff0000},     {"silver", 0xc0c0c0},
    {"teal", 0x008080},   {"white", 0xffffff},     {"yellow", 0xffff00},
}};

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// Removes one matching pair of quotes; a lone or unmatched quote stays, and the value then fails
// to read.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    c = Lower(c);
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

Color FromRgb(std::uint32_t rgb, float alpha) {
    return Color{((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f,
                 alpha};
}

bool ReadColor(std::string_view v, Color& out) {
    v = Unquote(v);
    if (!v.empty() && v.front() == '#') {
        if (v.size() != 7 && v.size() != 9) return false;
        std::uint32_t value = 0;
        for (std::size_t i = 1; i < v.size(); ++i) {
            const int d = HexDigit(v[i]);
            if (d < 0) return false;
            value = (value << 4) | static_cast<std::uint32_t>(d);
        }
        // Nine characters carry alpha in the low byte: "#ff000080" becomes 0xff000080, whose upper
        // 24 bits give red and whose last byte gives 128 / 255, about 0.5.
        out = v.size() == 7 ? FromRgb(value, 1.0f) : FromRgb(value >> 8, (value & 0xff) / 255.0f);
        return true;
    }
    for (const NamedColor& c : kNamedColors) {
        if (EqualsNoCase(c.name, v)) {
            out = FromRgb(c.rgb, 1.0f);
            return true;
        }
    }
    return false;
}

bool ReadSize(std::string_view v, float baseSize, float& out) {
    v = Unquote(v);
    const bool percent = !v.empty() && v.back() == '%';
    if (percent) v.remove_suffix(1);
    if (v.empty()) return false;
    float number = 0.0f;
    const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), number);
    // The number must use up the whole value, so "12px" is refused. The negated comparison turns
    // away NaN as well as negative numbers.
    if (ec != std::errc{} || end != v.data() + v.size() || !(number >= 0.0f)) return false;
    // With a base size of 32, "50%" gives 16 and "24" gives 24.
    out = percent ? baseSize * number / 100.0f : number;
    return true;
}

template <class T>
struct TagStack {
    std::array<T, RichTextParser::kMaxDepth> items{};
    int depth = 0;
    bool Push(const T& v) {
        if (depth == RichTextParser::kMaxDepth) return false;
        items[depth++] = v;
        return true;
    }
    bool Pop() {
        if (depth == 0) return false;
        --depth;
        return true;
    }
    // The reference is to a stack slot or to `base` itself; a later Push may overwrite the slot,
    // so the value has to be copied at once.
    const T& Top(const T& base) const { return depth ? items[depth - 1] : base; }
};

struct ParseState {
    float baseSize;
    Color baseColor;
    TagStack<float> sizes;
    TagStack<Color> colors;

    // Applies the tag between '<' and '>' and says whether it was one; a tag that was not is
    // shown as text by the caller.
    bool Apply(std::string_view tag) {
        if (EqualsNoCase(tag, "/size")) return sizes.Pop();
        if (EqualsNoCase(tag, "/color")) return colors.Pop();
        const std::size_t eq = tag.find('=');
        if (eq == std::string_view::npos) return false;
        const std::string_view name = tag.substr(0, eq);
        const std::string_view value = tag.substr(eq + 1);
        if (EqualsNoCase(name, "size")) {
            float size = 0.0f;
            // Push runs only once the value has been read, so a malformed tag leaves the stack as
            // it was.
            return ReadSize(value, baseSize, size) && sizes.Push(size);
        }
        if (EqualsNoCase(name, "color")) {
            Color color{1.0f};
            if (!ReadColor(value, color)) return false;
            // The text's own alpha still applies, so fading a text fades its coloured words too.
            color.a *= baseColor.a;
            return colors.Push(color);
        }
        return false;
    }
};

}  // namespace

void RichTextParser::Parse(std::string_view utf8, float baseSize, const Color& baseColor,
                           bool richText, std::vector<StyledChar>& out) {
    out.clear();
    ParseState state{baseSize, baseColor, {}, {}};
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        if (richText && utf8[pos] == '<') {
            // A '>' counts only with at most 39 bytes before it. Stopping at a second '<' lets
            // "a<b<color=red>" show its first '<' and still apply the tag.
            const std::size_t limit = std::min(utf8.size(), pos + 1 + kMaxTagBytes);
            std::size_t close = pos + 1;
            while (close < limit && utf8[close] != '>' && utf8[close] != '<' && utf8[close] != '\n')
                ++close;
            if (close < limit && utf8[close] == '>' &&
                state.Apply(utf8.substr(pos + 1, close - pos - 1))) {
                pos = close + 1;
                continue;
            }
        }
        // Next has to move pos past what it decodes, or the loop would not end. After a refused
        // tag only the '<' is taken here, and the rest is scanned afresh.
        const char32_t code = Utf8::Next(utf8, pos);
        out.push_back(StyledChar{code, state.sizes.Top(baseSize), state.colors.Top(baseColor)});
    }
}

}  // namespace medal
