// The workbook model: cell bookkeeping, row iteration, duplicate refusal and record semantics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/excel/ExcelError.h"
#include "tools/excel/MyExcel.h"

namespace {

using Quor::Tools::ExcelError;
using Quor::Tools::ExcelErrorKind;
using Quor::Tools::MyExcel;
using Style = Quor::Tools::ExcelStyles::Style;
using Row = MyExcel::RowTexts;

// Row and column are zero-based, so a cell at (3, 1) makes its sheet four rows high and two
// columns wide.
MyExcel::MyCell Cell(int row, int column, std::string data, Style style = Style::居中正文) {
    return {row, column, std::move(data), style};
}

TEST(MyExcelSheet, CountsCoverTheFarthestCellAndRowsYieldNoneForGaps) {
    MyExcel excel;
    MyExcel::MySheet& sheet = excel.Get_Sheet("Items");
    EXPECT_EQ(sheet.Row_Num(), 0);
    EXPECT_EQ(sheet.Column_Num(), 0);
    sheet.Add_Datas(Cell(0, 0, "id"));
    sheet.Add_Datas(Cell(3, 1, "sword"));
    EXPECT_EQ(sheet.Row_Num(), 4);
    EXPECT_EQ(sheet.Column_Num(), 2);

    std::vector<Row> rows;
    // The callback gets a reference and copies the row, so the check does not depend on how long
    // the model keeps it.
    excel.Foreach_RowData(0, [&](const Row& row) { rows.push_back(row); });
    // Rows 1 and 2 hold no cells, yet they must come out at the full width of two columns.
    const std::vector<Row> expected = {
        {"id", std::nullopt},
        {std::nullopt, std::nullopt},
        {std::nullopt, std::nullopt},
        {std::nullopt, "sword"},
    };
    EXPECT_EQ(rows, expected);

    EXPECT_EQ(sheet.Get_Data(3, 1), "sword");
    EXPECT_EQ(sheet.Get_Data(1, 1), std::nullopt);
    EXPECT_TRUE(sheet.Check_DataExist(0, 0));
    EXPECT_FALSE(sheet.Check_DataExist(0, 1));
    // An empty text is still a cell.
    sheet.Add_Datas(Cell(1, 0, ""));
    EXPECT_TRUE(sheet.Check_DataExist(1, 0));
    // Get_Data must tell a stored blank from a gap: an empty string here, nullopt at (1, 1) above.
    EXPECT_EQ(sheet.Get_Data(1, 0), "");
}

TEST(MyExcelSheet, RowDataVisitsEverySheetInOrderFromTheStartRow) {
    MyExcel excel;
    excel.Get_Sheet("B").Add_Datas(Cell(2, 0, "b2"));
    excel.Get_Sheet("A").Add_Datas(Cell(1, 2, "a1"));
    excel.Get_Sheet("C");  // empty: no rows at all

    std::vector<Row> rows;
    excel.Foreach_RowData(1, [&](const Row& row) { rows.push_back(row); });
    // From row 1 on, B (three rows, one column) gives two rows and then A (two rows, three
    // columns) gives one. Sheets come in order of creation, not of name, and a row is as wide as
    // its own sheet.
    const std::vector<Row> expected = {{std::nullopt}, {"b2"}, {std::nullopt, std::nullopt, "a1"}};
    EXPECT_EQ(rows, expected);

    // A start row before the first row adds nothing but the rows that exist.
    rows.clear();
    excel.Foreach_RowData(-5, [&](const Row& row) { rows.push_back(row); });
    // All three rows of B and both of A; C has none to give.
    EXPECT_EQ(rows.size(), 5u);
}

TEST(MyExcelSheet, SecondCellAtATakenPositionIsRefusedAndTheFirstStays) {
    MyExcel excel;
    MyExcel::MySheet& sheet = excel.Get_Sheet("Goods");
    sheet.Add_Datas(Cell(2, 5, "old"));
    try {
        sheet.Add_Datas(Cell(2, 5, "new"));
        // FAIL returns from the test, so the checks after the catch run only when the second cell
        // was refused.
        FAIL() << "no error";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), ExcelErrorKind::DuplicateCell);
        EXPECT_STREQ(error.what(),
                     "<Add_Datas> error,reason:already has data,data position is (page Goods:2,5),"
                     "the old data is old,the new data is new.");
    }
    EXPECT_EQ(sheet.Get_Data(2, 5), "old");
    EXPECT_EQ(sheet.Cells().size(), 1u);
}

TEST(MyExcelSheet, PositionsThatCannotBeCountedAreRefused) {
    // A count is the largest index plus one. An index of 2147483647 would need a count of
    // 2147483648, which a 32-bit int cannot hold.
    constexpr int kMax = 2147483647;
    const std::vector<std::pair<int, int>> positions = {{-1, 0}, {0, -1}, {kMax, 0}, {0, kMax}};
    for (const auto& [row, column] : positions) {
        // A fresh workbook for each position keeps the checks below independent of the earlier
        // refusals.
        MyExcel excel;
        MyExcel::MySheet& sheet = excel.Get_Sheet("S");
        try {
            sheet.Add_Datas(Cell(row, column, "x"));
            // ADD_FAILURE, unlike FAIL, lets the loop go on to the remaining positions.
            ADD_FAILURE() << "accepted (" << row << "," << column << ")";
        } catch (const ExcelError& error) {
            EXPECT_EQ(error.kind(), ExcelErrorKind::BadContent);
        }
        EXPECT_EQ(sheet.Row_Num(), 0);
        EXPECT_TRUE(sheet.Cells().empty());
    }
    // The last countable position is fine.
    MyExcel excel;
    // Only the counts become huge. Do not iterate this sheet with Foreach_RowData: gaps count as
    // rows, so it would visit about two billion.
    excel.Get_Sheet("S").Add_Datas(Cell(kMax - 1, kMax - 1, "x"));
    EXPECT_EQ(excel.Get_Sheet("S").Row_Num(), kMax);
}

TEST(MyExcelWorkbook, SheetsKeepTheirOrderAndStayReachableByReference) {
    MyExcel excel;
    MyExcel::MySheet& first = excel.Get_Sheet("Zeta");
    // So many additions would make a container that moves its elements while growing leave `first`
    // dangling.
    for (int i = 0; i < 100; ++i) excel.Get_Sheet("S" + std::to_string(i));
    first.Add_Datas(Cell(0, 0, "kept"));  // the early reference is still the stored sheet
    EXPECT_EQ(excel.Find_Sheet("Zeta")->Get_Data(0, 0), "kept");
    EXPECT_EQ(&excel.Get_Sheet("Zeta"), &first);
    EXPECT_EQ(excel.Find_Sheet("missing"), nullptr);
    // Zeta and S0 to S99. The failed lookup and the repeated Get_Sheet must not have added a
    // sheet.
    EXPECT_EQ(excel.SheetCount(), 101u);

    std::vector<std::string> names;
    excel.Foreach_Sheet([&](MyExcel::MySheet& sheet) { names.push_back(sheet.SheetName()); });
    ASSERT_EQ(names.size(), 101u);
    EXPECT_EQ(names[0], "Zeta");
    EXPECT_EQ(names[1], "S0");
    EXPECT_EQ(names[100], "S99");
}

TEST(MyExcelWorkbook, CopiesShareTheirMapsAndCompareByThem) {
    MyExcel excel;
    // Copied while still empty, so the sheet seen through both objects can only come from the
    // shared map.
    MyExcel copy = excel;
    copy.Get_Sheet("Shared").Add_Datas(Cell(0, 0, "x"));
    EXPECT_EQ(excel.SheetCount(), 1u);
    EXPECT_EQ(excel, copy);
    EXPECT_FALSE(excel == MyExcel());  // same content is not the same map

    MyExcel::MySheet& sheet = excel.Get_Sheet("Shared");
    MyExcel::MySheet sheetCopy = sheet;
    EXPECT_EQ(sheetCopy, sheet);
    // Raises the copy's counts to 5 and 5, while `sheet` keeps 1 and 1.
    sheetCopy.Add_Datas(Cell(4, 4, "y"));
    EXPECT_TRUE(sheet.Check_DataExist(4, 4));  // the cell map is shared...
    EXPECT_FALSE(sheetCopy == sheet);          // ...the counts are the copy's own
    EXPECT_FALSE(MyExcel::MySheet("Shared") == MyExcel::MySheet("Shared"));

    EXPECT_EQ(excel.ToString(), "MyExcel { m_dict_sheets = [Shared] }");
    // Two cells are counted in the shared map, but the row and column counts still describe only
    // the cell at (0, 0).
    EXPECT_EQ(sheet.ToString(),
              "MySheet { m_dict_myCells = [2 cells], m_sheetName = Shared, Row_Num = 1, Column_Num = 1 }");
}

}  // namespace
