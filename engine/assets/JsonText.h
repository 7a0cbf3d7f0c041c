// Parsing of JSON text read from outside the program (package files), with faults as AssetError.
//
// Every package file holding JSON (the manifest, data assets, templates, scenes, atlases) is parsed here, so
// a damaged or hostile file fails the same way whatever its kind: an AssetError whose subject names the
// file's location and whose reason gives the line, the column and what is wrong there (bad syntax, a number
// that does not fit a double, nesting deeper than the limit). Nothing of the JSON library's own exceptions
// gets out.
//
// The nesting limit keeps hostile files from reaching the recursive code that walks a tree later (copies,
// comparisons, the data reader, template building): authored files nest a few levels deep, far below it.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

// Deepest nesting of arrays and objects accepted in a package's JSON file.
inline constexpr int kMaxJsonDepth = 256;

// Parses `text` as one JSON value (nothing but white space after it). On any fault throws
// AssetError(subject, prefix + "not valid JSON at line L, column C: <reason>"); `prefix` names the file in
// the reason when the subject does not ("file \"ui/a.json\" is ").
nlohmann::json ParseJsonText(std::string_view text, const std::string& subject,
                             const std::string& prefix = {});

}  // namespace engine
