/*
 * Keeps the workbook in memory as insertion-ordered maps and serves lookups and row walks from
 * them. Cells enter through Add_Datas, which checks the position, stores the cell and then widens
 * the sheet's row and column counts; Foreach_RowData depends on those counts to turn the sparse
 * cells into full rows. Sheets come into being in Get_Sheet on first request. The maps sit behind
 * shared pointers, so a cell added through one copy of a sheet can be found through the others.
 */
#include "tools/excel/MyExcel.h"

#include <algorithm>
#include <limits>

#include "tools/excel/ExcelError.h"

namespace Quor::Tools {

// ---------------------------------------------------------------------------------------------
// MySheet

MyExcel::MySheet::MySheet() : MySheet(std::string()) {}

// The map is allocated here even for an empty sheet, so the other methods dereference the pointer
// without a null check.
MyExcel::MySheet::MySheet(std::string sheetName)
    : m_dict_myCells(std::make_shared<CellDict>()), m_sheetName(std::move(sheetName)) {}

void MyExcel::MySheet::Add_Datas(const MyCell& myCell) {
    // Row_Num and Column_Num are one past the highest index, so the largest 32-bit index is refused
    // as well as negative ones: neither could be counted without overflow.
    constexpr std::int32_t kLimit = std::numeric_limits<std::int32_t>::max();
    if (myCell.m_row < 0 || myCell.m_column < 0 || myCell.m_row == kLimit || myCell.m_column == kLimit) {
        throw ExcelError(ExcelErrorKind::BadContent,
                         "<Add_Datas> error,reason:position out of range,data position is (page " +
                             m_sheetName + ":" + std::to_string(myCell.m_row) + "," +
                             std::to_string(myCell.m_column) + "),the data is " + myCell.m_data + ".");
    }
    // On a taken position TryAdd leaves the old cell alone and stored refers to it, which lets the
    // message quote both texts. The throw comes before the counts are touched, so a refused cell
    // changes nothing.
    auto [stored, added] = m_dict_myCells->TryAdd({myCell.m_row, myCell.m_column}, myCell);
    if (!added) {
        throw ExcelError(ExcelErrorKind::DuplicateCell,
                         "<Add_Datas> error,reason:already has data,data position is (page " + m_sheetName +
                             ":" + std::to_string(myCell.m_row) + "," + std::to_string(myCell.m_column) +
                             "),the old data is " + stored.m_data + ",the new data is " + myCell.m_data +
                             ".");
    }
    // Taking the maximum lets cells arrive in any order. After (4,1) the counts are 5 and 2;
    // adding (0,3) then gives 5 and 4.
    m_rowNum = std::max(m_rowNum, myCell.m_row + 1);
    m_columnNum = std::max(m_columnNum, myCell.m_column + 1);
}

std::optional<std::string> MyExcel::MySheet::Get_Data(std::int32_t row, std::int32_t column) const {
    const MyCell* cell = m_dict_myCells->Find({row, column});
    // An absent cell gives nullopt, while a cell holding empty text gives an empty string, so
    // callers can tell the two apart.
    if (cell == nullptr) return std::nullopt;
    return cell->m_data;
}

bool MyExcel::MySheet::Check_DataExist(std::int32_t row, std::int32_t column) const {
    return m_dict_myCells->Contains({row, column});
}

bool MyExcel::MySheet::operator==(const MySheet& other) const {
    // Compares the map pointers, not the cells: two sheets filled separately with the same cells
    // are unequal.
    return m_dict_myCells == other.m_dict_myCells && m_sheetName == other.m_sheetName &&
           m_rowNum == other.m_rowNum && m_columnNum == other.m_columnNum;
}

std::string MyExcel::MySheet::ToString() const {
    return "MySheet { m_dict_myCells = [" + std::to_string(m_dict_myCells->size()) +
           " cells], m_sheetName = " + m_sheetName + ", Row_Num = " + std::to_string(m_rowNum) +
           ", Column_Num = " + std::to_string(m_columnNum) + " }";
}

// ---------------------------------------------------------------------------------------------
// MyExcel

MyExcel::MyExcel() : m_dict_sheets(std::make_shared<SheetDict>()) {}

MyExcel::MySheet& MyExcel::Get_Sheet(const std::string& sheetName) {
    // Looking first avoids building a MySheet, with its own map allocation, for a name that
    // already exists.
    if (MySheet* sheet = m_dict_sheets->Find(sheetName)) return *sheet;
    return m_dict_sheets->TryAdd(sheetName, MySheet(sheetName)).first;
}

const MyExcel::MySheet* MyExcel::Find_Sheet(const std::string& sheetName) const {
    return m_dict_sheets->Find(sheetName);
}

void MyExcel::Foreach_Sheet(const std::function<void(MySheet&)>& onSheet) {
    // The callback may change the sheet it gets but must not add sheets to this workbook: growing
    // the deque invalidates the iterators of this loop.
    for (auto& entry : *m_dict_sheets) onSheet(entry.second);
}

void MyExcel::Foreach_Sheet(const std::function<void(const MySheet&)>& onSheet) const {
    for (const auto& entry : *m_dict_sheets) onSheet(entry.second);
}

void MyExcel::Foreach_RowData(std::int32_t startRow,
                              const std::function<void(const RowTexts&)>& onData) const {
    // No cell sits above row 0, so earlier start rows would only yield empty arrays.
    const std::int32_t firstRow = std::max<std::int32_t>(startRow, 0);
    for (const auto& entry : *m_dict_sheets) {
        const MySheet& sheet = entry.second;
        for (std::int32_t row = firstRow; row < sheet.Row_Num(); ++row) {
            // A fresh row starts with every column empty, so nothing carries over from the row
            // before. With cells at (0,0) and (2,1) and startRow 1, the callback gets two empty
            // columns for row 1, then an empty one and a text for row 2.
            RowTexts texts(static_cast<std::size_t>(sheet.Column_Num()));
            for (std::int32_t column = 0; column < sheet.Column_Num(); ++column) {
                texts[static_cast<std::size_t>(column)] = sheet.Get_Data(row, column);
            }
            onData(texts);
        }
    }
}

std::string MyExcel::ToString() const {
    std::string text = "MyExcel { m_dict_sheets = [";
    bool first = true;
    for (const auto& entry : *m_dict_sheets) {
        if (!first) text += ", ";
        text += entry.first;
        first = false;
    }
    return text + "] }";
}

}  // namespace Quor::Tools
