// Helpers for the spreadsheet tool tests: a scratch folder, hand-made .xlsx packages and a look
// into the cell formats a written workbook stores.
//
// Hand-made packages let the reader tests put exactly the cell kinds, encodings and damage they
// need into a file; FormatOfCell resolves a cell's style index through xl/styles.xml so that the
// writer tests check what a spreadsheet program would show rather than what the code meant.
#pragma once

#include <map>
#include <string>

#include "tools/excel/XlsxReader.h"

namespace exceltest {

// A fresh folder of its own under the scratch root, removed with everything in it when destroyed.
class ScratchDir {
  public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    std::string File(const std::string& name) const { return path_ + "/" + name; }
    const std::string& path() const { return path_; }

  private:
    std::string path_;
};

using Parts = std::map<std::string, std::string>;  // part name -> bytes

// Writes a zip archive holding the parts.
void WriteZip(const std::string& path, const Parts& parts);

// The parts of a one-sheet workbook named "Sheet1" whose sheetData holds the given rows
// ("<row r=\"1\">...</row>..."); sharedStrings is the list of <si> items, left out when empty.
Parts OneSheetWorkbook(const std::string& rowsXml, const std::string& sharedStringItems = "");

// Writes a string file as it stands.
void WriteFile(const std::string& path, const std::string& bytes);
std::string ReadFile(const std::string& path);

// What a cell's stored format says, as the XML spells it.
struct CellFormat {
    std::string horizontal;  // "left", "center", ...
    std::string vertical;    // "center", ...
    bool wrap = false;
    bool locked = true;                    // cells are locked unless the format says otherwise
    std::string left, right, top, bottom;  // border line styles
    std::string fillPattern;               // "solid", ...
    std::string fillRgb;                   // "FFCCCCFF"
    double fontSize = 0;
    bool bold = false;
};

CellFormat FormatOfCell(const Quor::Tools::XlsxReader& reader, std::uint32_t styleIndex);

}  // namespace exceltest
