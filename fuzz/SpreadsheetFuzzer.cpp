// Fuzzes the spreadsheet reader: the input is an .xlsx file read the way `quor-excel read` reads one (zip
// archive, package relationships, workbook, shared strings, sheets, cells). A refused file must come back as
// ExcelError.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "tools/excel/ExcelError.h"
#include "tools/excel/ExcelIO.h"
#include "tools/excel/MyExcel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = quorfuzz::ScratchFolder("xlsx") + "/in.xlsx";
    quorfuzz::WriteFile(path, quorfuzz::AsText(data, size));
    Quor::Tools::MyExcel workbook;
    try {
        Quor::Tools::ExcelIO::Read(path, workbook);
    } catch (const Quor::Tools::ExcelError&) {
    }
    return 0;
}
