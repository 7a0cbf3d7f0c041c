// Strict UTF-8 decoding, encoding and code point stepping, shared by text, input fields and tools.
//
// Every part of the tree that reads or writes UTF-8 goes through these functions so that all of them
// agree on what is well-formed: shortest form only, no surrogates, nothing above U+10FFFF, no cut-off
// sequences. Decoding reports a malformed byte instead of deciding what to do with it: text rendering
// shows U+FFFD, an input field drops it, and writers of saved or exported data refuse the text.
// Stateless free functions; nothing is owned.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace engine::utf8 {

// What text shows in place of a malformed byte or an unencodable value.
inline constexpr char32_t kReplacement = 0xFFFD;

// Decodes the code point starting at byte `i` of `text` and moves `i` past it. A byte that does not
// start a well-formed sequence gives nullopt and moves `i` by exactly one byte, so a malformed
// stretch yields one error per byte. At or past the end: nullopt, `i` unchanged.
std::optional<char32_t> Next(std::string_view text, std::size_t& i);

// Appends the UTF-8 form of `cp`; a surrogate or a value above U+10FFFF is written as U+FFFD, so
// the output is always well-formed.
void Append(std::string& out, char32_t cp);

// Whether the whole of `text` is well-formed UTF-8 (the empty text is).
bool IsValid(std::string_view text);

// Number of code points in `text`, a malformed byte counting as one (the steps Next takes).
std::size_t Count(std::string_view text);

// Byte offset at which code point `n` starts, counted as Count does; text.size() when `n` is at or
// past the end.
std::size_t OffsetOf(std::string_view text, std::size_t n);

// Start of the code point that ends at byte `offset` (the position a backspace erases back to), on
// the same boundaries Next steps over. 0 for offset 0; an offset past the end is taken as the end.
std::size_t PreviousBoundary(std::string_view text, std::size_t offset);

}  // namespace engine::utf8
