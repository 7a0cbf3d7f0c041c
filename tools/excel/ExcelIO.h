// Writes a MyExcel workbook to an .xlsx file and reads an .xlsx file into a new MyExcel.
//
// ExcelIO is the file side of the spreadsheet tool: Write lays every sheet out with the fixed cell
// styles (ExcelStyles), frozen leading columns and columns sized to their texts; Read takes every
// numeric, text and truth-value cell of every sheet as text. Everything it refuses (bad paths,
// files that are no workbook, formula and error cells, values the format cannot hold) raises
// ExcelError with a message that names the reason. Developers call it; the game does not.
#pragma once

#include <cstdint>
#include <string>

#include "tools/excel/MyExcel.h"

namespace Quor::Tools {

class ExcelIO {
  public:
    // Writes the workbook, replacing any file at the path. The first freezeColumn columns of every
    // sheet are frozen (0 freezes none). The file is written beside the target and moved over it only
    // once complete, so a failed write leaves an earlier file as it was.
    static void Write(const std::string& path, std::int32_t freezeColumn, const MyExcel& myExcel);

    // Reads the file into a new workbook whose cells all have style 首行标题. myExcel is replaced
    // only when the whole file has been read.
    static void Read(const std::string& path, MyExcel& myExcel);

    // The text a numeric cell is read as: the shortest decimal that reads back as the same number,
    // with an exponent ("1E+15", "1E-05") from 1e15 up and below 1e-4.
    static std::string NumberText(double value);
};

}  // namespace Quor::Tools
