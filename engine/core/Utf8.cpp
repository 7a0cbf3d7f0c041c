#include "engine/core/Utf8.h"

namespace engine::utf8 {
namespace {

bool IsContinuation(unsigned char b) {
    return (b & 0xC0) == 0x80;
}

// The length of the well-formed sequence at `i`, or 0 when the byte there does not start one.
std::size_t SequenceAt(std::string_view text, std::size_t i, char32_t& cp) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
        cp = lead;
        return 1;
    }
    // C0 and C1 could only start overlong two-byte forms; F5..FF would start values above U+10FFFF.
    std::size_t length = 0;
    char32_t min = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, cp = lead & 0x1F, min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, cp = lead & 0x0F, min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, cp = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (text.size() - i < length) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (!IsContinuation(b)) return 0;
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return length;
}

}  // namespace

std::optional<char32_t> Next(std::string_view text, std::size_t& i) {
    if (i >= text.size()) return std::nullopt;
    char32_t cp = 0;
    const std::size_t length = SequenceAt(text, i, cp);
    if (length == 0) {
        ++i;
        return std::nullopt;
    }
    i += length;
    return cp;
}

void Append(std::string& out, char32_t cp) {
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacement;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();)
        if (!Next(text, i)) return false;
    return true;
}

std::size_t Count(std::string_view text) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < text.size(); ++n) Next(text, i);
    return n;
}

std::size_t OffsetOf(std::string_view text, std::size_t n) {
    std::size_t i = 0;
    for (; i < text.size() && n > 0; --n) Next(text, i);
    return i;
}

std::size_t PreviousBoundary(std::string_view text, std::size_t offset) {
    if (offset > text.size()) offset = text.size();
    if (offset == 0) return 0;
    // Next never steps over a byte that is not a continuation byte, so every such byte is a boundary:
    // walk back to the nearest one and see whether a whole sequence starting there ends at `offset`.
    for (std::size_t back = 1; back <= 4 && back <= offset; ++back) {
        const std::size_t start = offset - back;
        if (IsContinuation(static_cast<unsigned char>(text[start]))) continue;
        char32_t cp = 0;
        if (SequenceAt(text, start, cp) == back) return start;
        break;
    }
    return offset - 1;  // a malformed byte, which Next takes on its own
}

}  // namespace engine::utf8
