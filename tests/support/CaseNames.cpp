#include "tests/support/CaseNames.h"

#include <cctype>
#include <cstdio>

namespace quor::test {
namespace {

bool IsNameCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_';
}

}  // namespace

std::string CaseName(std::string_view text) {
    bool valid = !text.empty();
    for (char c : text) valid = valid && IsNameCharacter(c);
    if (valid) {
        std::string name(text);
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
        return name;
    }

    std::string name;
    bool wordStart = true;
    for (char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) == 0) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        wordStart = false;
    }
    return name.empty() ? "Blank" : name;
}

std::string NumberName(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    std::string name;
    for (const char* c = text; *c != '\0'; ++c) {
        if (*c == '-') {
            name += name.empty() ? "Minus" : "_";
        } else if (*c == '.' || *c == '+') {
            name += '_';
        } else {
            name += *c;
        }
    }
    return name;
}

}  // namespace quor::test
