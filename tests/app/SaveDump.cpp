// quor-save-dump FILE: prints the plain text of a save file (the stores' JSON), for scripts that check
// what a run has saved. Exits with 1 when the file cannot be read or is not a save text.
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "tests/support/foundation/SaveTextTool.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: quor-save-dump FILE\n";
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) {
        std::cerr << "quor-save-dump: cannot read " << argv[1] << "\n";
        return 1;
    }
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto plain = quor::test::DecodeSaveText(text);
    if (!plain) {
        std::cerr << "quor-save-dump: " << argv[1] << " is not a save text\n";
        return 1;
    }
    std::cout << *plain << "\n";
    return 0;
}
