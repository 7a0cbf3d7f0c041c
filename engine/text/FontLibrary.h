// Finding font files through fontconfig, starting SDL_ttf, and the default font of the UI texts.
//
// The UI is Chinese, so the default font is the best sans-serif face fontconfig knows for "zh-cn" (a Noto
// Sans CJK SC face on a Debian system with fonts-noto-cjk). QUOR_FONT (a file path) and QUOR_FONT_INDEX
// (a face of a collection) override the search. Texts that are given no font use DefaultFont(); tests and
// tools can install another one with SetDefaultFont. A missing font is an environment failure: DefaultFont
// throws, and the game reports it once at start-up.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace engine::text {

class Font;

class FontLibrary {
  public:
    struct FontFile {
        std::string path;
        int index = 0;  // face within a .ttc/.otc collection
        std::string family;
    };

    // Starts SDL_ttf once for the process; throws std::runtime_error when it cannot.
    static void EnsureInitialised();
    // The font file fontconfig matches best for a language (an RFC 3066 tag such as "zh-cn"): a face that
    // supports the language exactly and is sans-serif comes first, then one for another territory of the
    // language. Nothing when fontconfig knows no such font.
    static std::optional<FontFile> Find(const std::string& language = "zh-cn");
    // The font of texts that name none. Opened on first use; throws std::runtime_error when none is found.
    static std::shared_ptr<Font> DefaultFont();
    // Replaces the default font (nullptr: search again on next use).
    static void SetDefaultFont(std::shared_ptr<Font> font);
};

}  // namespace engine::text
