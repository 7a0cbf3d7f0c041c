// quor-excel: exports a JSON table description to an .xlsx workbook and prints a workbook as JSON.
//
//   quor-excel write <out.xlsx> <in.json|-> [--freeze N]
//   quor-excel read <in.xlsx>
//
// The JSON form is the one of ExcelJson. Paths are used as given and never reach a shell.
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "tools/excel/ExcelError.h"
#include "tools/excel/ExcelIO.h"
#include "tools/excel/ExcelJson.h"

namespace {

using namespace Quor::Tools;

// Exit statuses: 0 when done, 1 when an exception reaches main, 2 for arguments that fit no
// command.
constexpr int kUsageError = 2;

int Usage() {
    std::cerr << "usage: quor-excel write <out.xlsx> <in.json|-> [--freeze N]\n"
                 "       quor-excel read <in.xlsx>\n";
    return kUsageError;
}

std::string ReadInput(const std::string& path) {
    if (path == "-") return std::string(std::istreambuf_iterator<char>(std::cin), {});
    std::ifstream in(path, std::ios::binary);
    if (!in) throw ExcelError(ExcelErrorKind::FileAccess, "cannot open '" + path + "'.");
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int Write(const std::vector<std::string>& args) {
    // The command word is already stripped, so 2 means output and input, 4 adds the flag and its
    // value, and 3 would be a flag without a value.
    if (args.size() != 2 && args.size() != 4) return Usage();
    int freeze = 0;
    if (args.size() == 4) {
        if (args[2] != "--freeze") return Usage();
        try {
            std::size_t used = 0;
            freeze = std::stoi(args[3], &used);
            // stoi stops quietly at the first character it cannot use: "3x" yields 3 with used 1
            // against a size of 2, so it is refused.
            if (used != args[3].size()) return Usage();
        } catch (const std::exception&) {
            // Text without a number or beyond int makes stoi throw; caught here, it ends with
            // status 2 instead of main's 1.
            return Usage();
        }
    }
    // Reading, parsing and FromJson all finish before ExcelIO::Write is entered, so bad input
    // throws before the output path is used.
    const nlohmann::json document = nlohmann::json::parse(ReadInput(args[1]));
    ExcelIO::Write(args[0], freeze, ExcelJson::FromJson(document));
    return 0;
}

int Read(const std::vector<std::string>& args) {
    if (args.size() != 1) return Usage();
    MyExcel myExcel;
    ExcelIO::Read(args[0], myExcel);
    // With the replace handler, invalid UTF-8 in a cell prints as U+FFFD; the default handler
    // would throw.
    std::cout << ExcelJson::ToJson(myExcel).dump(2, ' ', false, nlohmann::json::error_handler_t::replace)
              << "\n";
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    const std::vector<std::string> args(argv + 2, argv + argc);
    try {
        if (command == "write") return Write(args);
        if (command == "read") return Read(args);
        return Usage();
    } catch (const ExcelError& error) {
        std::cerr << "quor-excel: " << error.what() << "\n";
    } catch (const nlohmann::json::exception& error) {
        // JSON exceptions derive from std::exception, so this handler must precede the general one
        // to keep its prefix.
        std::cerr << "quor-excel: bad JSON: " << error.what() << "\n";
    } catch (const std::exception& error) {
        std::cerr << "quor-excel: " << error.what() << "\n";
    }
    return 1;
}
