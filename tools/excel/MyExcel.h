// The in-memory workbook of the spreadsheet tool: named sheets of text cells, each with a style.
//
// MyExcel holds its sheets (MySheet) in the order they were added; a sheet holds its cells (MyCell)
// by (row, column) in the order they were added and tracks how many rows and columns they span.
// ExcelIO writes a MyExcel to an .xlsx file and reads one back. Both MyExcel and MySheet are value
// records whose maps are shared: a copy refers to the same maps as its source, and equality compares
// the maps by identity. The game itself never uses this; it is a developer tool.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tools/excel/ExcelStyles.h"
#include "tools/excel/OrderedDict.h"

namespace Quor::Tools {

class MyExcel {
  public:
    struct MyCell {
        std::int32_t m_row = 0;     // from 0
        std::int32_t m_column = 0;  // from 0
        std::string m_data;
        ExcelStyles::Style m_style = ExcelStyles::Style::首行标题;

        bool operator==(const MyCell&) const = default;
    };

    class MySheet {
      public:
        using CellKey = std::pair<std::int32_t, std::int32_t>;  // (row, column)
        using CellDict = OrderedDict<CellKey, MyCell>;

        MySheet();
        explicit MySheet(std::string sheetName);
        MySheet(const MySheet&) = default;  // shares the cell map
        MySheet& operator=(const MySheet&) = default;

        // Adds a cell at its (row, column) and raises Row_Num and Column_Num to cover it. A taken
        // position raises ExcelError (DuplicateCell) and keeps the cell already there; a negative
        // position, or one at the largest 32-bit value, raises ExcelError (BadContent).
        void Add_Datas(const MyCell& myCell);
        // The cell's text, or none when no cell is there.
        std::optional<std::string> Get_Data(std::int32_t row, std::int32_t column) const;
        bool Check_DataExist(std::int32_t row, std::int32_t column) const;

        const std::string& SheetName() const { return m_sheetName; }
        // One more than the highest row / column that holds a cell (0 when empty).
        std::int32_t Row_Num() const { return m_rowNum; }
        std::int32_t Column_Num() const { return m_columnNum; }
        // The cells in the order they were added.
        const CellDict& Cells() const { return *m_dict_myCells; }

        bool operator==(const MySheet& other) const;
        // "MySheet { m_dict_myCells = [n cells], m_sheetName = ..., Row_Num = ..., Column_Num = ... }"
        std::string ToString() const;

      private:
        std::shared_ptr<CellDict> m_dict_myCells;
        std::string m_sheetName;
        std::int32_t m_rowNum = 0;
        std::int32_t m_columnNum = 0;
    };

    using SheetDict = OrderedDict<std::string, MySheet>;
    using RowTexts = std::vector<std::optional<std::string>>;

    MyExcel();
    MyExcel(const MyExcel&) = default;  // shares the sheet map
    MyExcel& operator=(const MyExcel&) = default;

    // The sheet of that name; a missing one is created empty and added. The reference stays valid
    // while more sheets are added.
    MySheet& Get_Sheet(const std::string& sheetName);
    // The sheet of that name, or nullptr; never adds one.
    const MySheet* Find_Sheet(const std::string& sheetName) const;
    std::size_t SheetCount() const { return m_dict_sheets->size(); }

    // Calls onSheet for every sheet in order.
    void Foreach_Sheet(const std::function<void(MySheet&)>& onSheet);
    void Foreach_Sheet(const std::function<void(const MySheet&)>& onSheet) const;

    // For every sheet in order and every row from startRow (at least 0) to Row_Num - 1, calls onData
    // with Column_Num texts, one per column, none where the row has no cell.
    void Foreach_RowData(std::int32_t startRow, const std::function<void(const RowTexts&)>& onData) const;

    bool operator==(const MyExcel& other) const { return m_dict_sheets == other.m_dict_sheets; }
    // "MyExcel { m_dict_sheets = [name, name, ...] }"
    std::string ToString() const;

  private:
    std::shared_ptr<SheetDict> m_dict_sheets;
};

}  // namespace Quor::Tools
