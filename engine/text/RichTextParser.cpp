/*
 * Text is scanned byte by byte from left to right by Parse. A '<' that starts a short, closed tag
 * goes to ApplyTag, which updates one running State of depths and stacks; whatever is left is
 * decoded as code points. Each emitted element is stamped with the full style in force at that
 * moment, so the reader of the list needs no knowledge of tags or nesting. The small value parsers
 * report bad input as an empty optional, and that turns the whole tag back into ordinary text.
 */
#include "engine/text/RichTextParser.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Utf8.h"

namespace engine::text {

namespace {

// Largest distance in bytes from '<' to its '>', so a tag body has at most 127 bytes.
constexpr size_t kMaxTagLength = 128;

// Bold and italic are depths, so in "<b><b>x</b>y" the y is still bold. Colours and sizes are
// stacks because a closing tag has to bring back the value that was in force before.
struct State {
    int bold = 0;
    int italic = 0;
    std::vector<Color> colors;
    std::vector<float> sizes;
};

// The casts matter: std::tolower is undefined for negative values, which a plain char holding a
// UTF-8 byte may have.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Strips one matching pair of quotes. The length check keeps a lone quote from counting as both
// ends.
std::string_view Unquote(std::string_view v) {
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        return v.substr(1, v.size() - 2);
    return v;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A plain decimal number ("31", "1.5"); nothing for anything else.
std::optional<float> ParseNumber(std::string_view s) {
    // Checking the characters first keeps signs, exponents, "inf" and "nan" away from strtof,
    // which would accept them.
    if (s.empty() || s.size() > 16) return std::nullopt;
    bool digits = false, point = false;
    for (char c : s) {
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    if (!digits) return std::nullopt;
    // The copy supplies the terminating null that strtof needs and a string_view lacks.
    return std::strtof(std::string(s).c_str(), nullptr);
}

// Resolves a size against the one in force. With current 20, "150%" gives 30, "+4" gives 24, "-30"
// is clamped to 0 and "18" gives 18.
std::optional<float> ParseSize(std::string_view value, float current) {
    value = Unquote(value);
    if (value.empty()) return std::nullopt;
    if (value.back() == '%') {
        auto p = ParseNumber(value.substr(0, value.size() - 1));
        if (!p) return std::nullopt;
        return current * *p / 100.f;
    }
    if (value.front() == '+' || value.front() == '-') {
        auto p = ParseNumber(value.substr(1));
        if (!p) return std::nullopt;
        float v = value.front() == '+' ? current + *p : current - *p;
        return v < 0 ? 0.f : v;
    }
    return ParseNumber(value);
}

std::optional<int> ParseIndex(std::string_view value) {
    value = Unquote(value);
    // Nine digits are at most 999999999, which fits a 32-bit int, so the sum below can't overflow.
    // A minus sign is refused, which keeps -1 free to mean "no sprite".
    if (value.empty() || value.size() > 9) return std::nullopt;
    int n = 0;
    for (char c : value) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + (c - '0');
    }
    return n;
}

// Applies the tag `body` (between '<' and '>') to the state. Sprite tags report their index. False when
// the body is not a tag this parser knows.
bool ApplyTag(std::string_view body, State& st, const RichTextParser::Options& options, float currentSize,
              int& sprite) {
    sprite = -1;
    if (body.empty()) return false;
    if (body.front() == '/') {
        std::string_view name = body.substr(1);
        if (EqualsNoCase(name, "b")) {
            // A stray closing tag is still accepted, and so swallowed, but must not take the depth
            // below zero: at -1 the next <b> would only reach 0 and have no effect. The stacks
            // below are guarded because pop_back on an empty vector is undefined.
            if (st.bold > 0) --st.bold;
        } else if (EqualsNoCase(name, "i")) {
            if (st.italic > 0) --st.italic;
        } else if (EqualsNoCase(name, "color")) {
            if (!st.colors.empty()) st.colors.pop_back();
        } else if (EqualsNoCase(name, "size")) {
            if (!st.sizes.empty()) st.sizes.pop_back();
        } else {
            return false;
        }
        return true;
    }
    if (EqualsNoCase(body, "b")) {
        ++st.bold;
        return true;
    }
    if (EqualsNoCase(body, "i")) {
        ++st.italic;
        return true;
    }
    size_t eq = body.find('=');
    if (eq == std::string_view::npos) return false;
    std::string_view name = body.substr(0, eq), value = body.substr(eq + 1);
    if (EqualsNoCase(name, "color")) {
        auto c = RichTextParser::ParseColor(Unquote(value));
        // Failing before the push leaves the state untouched, so the rejected tag can be shown as
        // text without side effects.
        if (!c) return false;
        st.colors.push_back(*c);
        return true;
    }
    if (EqualsNoCase(name, "size")) {
        auto s = ParseSize(value, currentSize);
        if (!s) return false;
        // The stack holds resolved sizes, so <size=50%> inside <size=40> stores 20.
        st.sizes.push_back(*s);
        return true;
    }
    if (options.sprites && (EqualsNoCase(name, "sprite") || EqualsNoCase(name, "sprite index"))) {
        auto index = ParseIndex(value);
        if (!index) return false;
        sprite = *index;
        return true;
    }
    return false;
}

}  // namespace

char32_t RichTextParser::NextCodepoint(std::string_view s, size_t& i) {
    return utf8::Next(s, i).value_or(utf8::kReplacement);
}

std::optional<Color> RichTextParser::ParseColor(std::string_view v) {
    if (!v.empty() && v[0] == '#') {
        std::string_view hex = v.substr(1);
        // All digits are checked up front, so the helpers below can't meet the -1 of HexDigit.
        for (char c : hex)
            if (HexDigit(c) < 0) return std::nullopt;
        auto byte = [&](size_t i) {
            return static_cast<uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1]));
        };
        // One digit stands for a doubled pair: 8 × 17 = 136 = 0x88, and F gives 255.
        auto nibble = [&](size_t i) { return static_cast<uint8_t>(HexDigit(hex[i]) * 17); };
        switch (hex.size()) {
            case 3:
                return Color::FromBytes(nibble(0), nibble(1), nibble(2));
            case 4:
                return Color::FromBytes(nibble(0), nibble(1), nibble(2), nibble(3));
            case 6:
                return Color::FromBytes(byte(0), byte(2), byte(4));
            case 8:
                return Color::FromBytes(byte(0), byte(2), byte(4), byte(6));
            default:
                return std::nullopt;
        }
    }
    struct Named {
        const char* name;
        uint32_t rgb;
    };
    static const Named names[] = {
        {"aqua", 0x00FFFF},   {"cyan", 0x00FFFF},     {"black", 0x000000},   {"blue", 0x0000FF},
        {"brown", 0xA52A2A},  {"darkblue", 0x0000A0}, {"fuchsia", 0xFF00FF}, {"magenta", 0xFF00FF},
        {"green", 0x008000},  {"grey", 0x808080},     {"gray", 0x808080},    {"lightblue", 0xADD8E6},
        {"lime", 0x00FF00},   {"maroon", 0x800000},   {"navy", 0x000080},    {"olive", 0x808000},
        {"orange", 0xFFA500}, {"purple", 0x800080},   {"red", 0xFF0000},     {"silver", 0xC0C0C0},
        {"teal", 0x008080},   {"white", 0xFFFFFF},    {"yellow", 0xFFFF00},
    };
    // The casts keep the low eight bits after each shift: 0xFFA500 splits into 255, 165 and 0.
    for (const Named& n : names)
        if (EqualsNoCase(v, n.name))
            return Color::FromBytes(static_cast<uint8_t>(n.rgb >> 16), static_cast<uint8_t>(n.rgb >> 8),
                                    static_cast<uint8_t>(n.rgb));
    return std::nullopt;
}

void RichTextParser::Parse(std::string_view text, const Options& options, std::vector<TextElement>& out) {
    out.clear();
    // Every element uses up at least one byte of text, so this is an upper bound and push_back
    // won't reallocate.
    out.reserve(text.size());
    State st;
    auto current = [&](TextElement& e) {
        // Bit 1 is bold and bit 2 italic, both together 3; the cast relies on FontStyle using the
        // same numbers.
        int style = (st.bold > 0 ? 1 : 0) | (st.italic > 0 ? 2 : 0);
        e.style = static_cast<FontStyle>(style);
        e.size = st.sizes.empty() ? options.fontSize : st.sizes.back();
        e.hasColor = !st.colors.empty();
        if (e.hasColor) e.color = st.colors.back();
    };
    size_t i = 0;
    while (i < text.size()) {
        const auto start = static_cast<uint32_t>(i);
        if (options.richText && text[i] == '<') {
            size_t close = text.find('>', i + 1);
            // Another '<' before the '>' means this one is not a tag start. In "a < b <i>" the
            // first is shown as text and <i> still works.
            size_t nextOpen = text.find('<', i + 1);
            if (close != std::string_view::npos && close - i <= kMaxTagLength &&
                (nextOpen == std::string_view::npos || nextOpen > close)) {
                int sprite = -1;
                float size = st.sizes.empty() ? options.fontSize : st.sizes.back();
                if (ApplyTag(text.substr(i + 1, close - i - 1), st, options, size, sprite)) {
                    if (sprite >= 0) {
                        TextElement e;
                        e.kind = TextElement::Kind::Sprite;
                        e.sprite = sprite;
                        e.source = start;
                        current(e);
                        out.push_back(e);
                    }
                    i = close + 1;
                    continue;
                }
            }
        }
        // After a rejected tag just the '<' is emitted here; the scan goes on with the next byte,
        // so the rest of it follows as ordinary characters.
        TextElement e;
        e.codepoint = NextCodepoint(text, i);
        e.kind = e.codepoint == U'\n' ? TextElement::Kind::LineBreak : TextElement::Kind::Character;
        e.source = start;
        current(e);
        out.push_back(e);
    }
}

}  // namespace engine::text
