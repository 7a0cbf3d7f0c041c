/*
 * Finds a font file with fontconfig, starts SDL_ttf and holds the shared default font. Find walks
 * fontconfig's sorted candidates and keeps the one Score rates highest. DefaultFont fills the slot
 * on first use, from the environment or from Find, and SetDefaultFont overwrites the same slot.
 * None of this shared state is locked.
 */
#include "engine/text/FontLibrary.h"

#include <SDL2/SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/text/Font.h"

namespace engine::text {

namespace {

std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}

std::string GetString(FcPattern* p, const char* object) {
    FcChar8* value = nullptr;
    // The string belongs to the pattern, so the return value is a copy that outlives it.
    if (FcPatternGetString(p, object, 0, &value) != FcResultMatch || !value) return {};
    return reinterpret_cast<const char*>(value);
}

// How well a candidate fits: 3 exact language and sans-serif, 2 exact language, 1 another territory of
// the language, 0 unusable.
int Score(FcPattern* candidate, const FcChar8* language) {
    FcLangSet* langs = nullptr;
    if (FcPatternGetLangSet(candidate, FC_LANG, 0, &langs) != FcResultMatch || !langs) return 0;
    FcLangResult fit = FcLangSetHasLang(langs, language);
    if (fit == FcLangDifferentLang) return 0;
    FcCharSet* chars = nullptr;
    // Chinese candidates must also contain both sample characters, U+4E2D and U+6587; lacking
    // either one makes them unusable. Other languages, and candidates that carry no character set,
    // skip this test.
    if (FcPatternGetCharSet(candidate, FC_CHARSET, 0, &chars) == FcResultMatch && chars &&
        (!FcCharSetHasChar(chars, 0x4E2D) || !FcCharSetHasChar(chars, 0x6587)) &&
        std::string_view(reinterpret_cast<const char*>(language)).substr(0, 2) == "zh")
        return 0;
    if (fit == FcLangDifferentTerritory) return 1;
    std::string family = GetString(candidate, FC_FAMILY);
    return family.find("Sans") != std::string::npos ? 3 : 2;
}

}  // namespace

void FontLibrary::EnsureInitialised() {
    static bool started = false;
    if (started) return;
    // A failed start leaves `started` false, so the next call tries again.
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start SDL_ttf: ") + TTF_GetError());
    started = true;  // kept for the whole process: fonts may be closed as late as static destruction
}

std::optional<FontLibrary::FontFile> FontLibrary::Find(const std::string& language) {
    if (!FcInit()) return std::nullopt;
    FcPattern* pattern = FcPatternCreate();
    if (!pattern) return std::nullopt;
    const auto* lang = reinterpret_cast<const FcChar8*>(language.c_str());
    FcPatternAddString(pattern, FC_LANG, lang);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("sans-serif"));
    // Configuration rules and defaults have to be applied to the pattern before it is sorted.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcFontSet* fonts = FcFontSort(nullptr, pattern, FcTrue, nullptr, &result);
    std::optional<FontFile> best;
    int bestScore = 0;
    if (fonts) {
        // 3 is the highest score, so the search ends there.
        for (int i = 0; i < fonts->nfont && bestScore < 3; ++i) {
            FcPattern* candidate = fonts->fonts[i];
            int score = Score(candidate, lang);
            // Only a strictly better score replaces the best, so among equals fontconfig's earlier
            // choice wins. A score of 0 never gets past this line.
            if (score <= bestScore) continue;
            std::string file = GetString(candidate, FC_FILE);
            if (file.empty()) continue;
            // Stays 0, the first face, when the pattern names no index.
            int index = 0;
            FcPatternGetInteger(candidate, FC_INDEX, 0, &index);
            best = FontFile{file, index, GetString(candidate, FC_FAMILY)};
            bestScore = score;
        }
        FcFontSetDestroy(fonts);
    }
    FcPatternDestroy(pattern);
    // Only the file name is kept: fontconfig's configuration and caches are let go again.
    FcFini();
    return best;
}

std::shared_ptr<Font> FontLibrary::DefaultFont() {
    std::shared_ptr<Font>& slot = DefaultSlot();
    if (slot) return slot;
    // An empty QUOR_FONT counts as unset. An index that is not a number becomes 0 through atoi.
    if (const char* path = std::getenv("QUOR_FONT"); path && *path) {
        const char* index = std::getenv("QUOR_FONT_INDEX");
        slot = Font::Open(path, index ? std::atoi(index) : 0);
    } else {
        auto file = Find("zh-cn");
        if (!file)
            throw std::runtime_error(
                "no Chinese font found: install fonts-noto-cjk, or set QUOR_FONT to a font file that has "
                "Chinese "
                "characters");
        // If Open throws, the slot stays empty and the next call searches again.
        slot = Font::Open(file->path, file->index);
    }
    Log::Debug("text font: " + slot->familyName() + " (" + slot->path() + ", face " +
               std::to_string(slot->faceIndex()) + ")");
    return slot;
}

void FontLibrary::SetDefaultFont(std::shared_ptr<Font> font) {
    DefaultSlot() = std::move(font);
}

}  // namespace engine::text
