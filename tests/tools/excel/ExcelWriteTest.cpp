// Writing workbooks: every style as stored in the file, frozen columns, column sizing, the round
// trip through Read, and the refusals that leave any earlier file untouched.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/tools/excel/TestWorkbooks.h"
#include "tools/excel/ExcelError.h"
#include "tools/excel/ExcelIO.h"
#include "tools/excel/XlsxReader.h"

namespace {

using namespace Quor::Tools;
using Style = ExcelStyles::Style;
using exceltest::CellFormat;
using exceltest::FormatOfCell;
using exceltest::ScratchDir;

// GoogleTest builds a new fixture object for each test, so each test gets its own scratch folder.
// The constructor turns the log's echo to stderr off and the destructor turns it on outright,
// without restoring an earlier setting.
class ExcelWrite : public ::testing::Test {
  protected:
    ExcelWrite() { engine::Log::SetEchoToStderr(false); }
    ~ExcelWrite() override { engine::Log::SetEchoToStderr(true); }

    // Names of the files in the scratch folder, to see that no temporary file is left behind.
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
            names.push_back(entry.path().filename().string());
        }
        // Directory iteration has no specified order, so the names are sorted before tests compare
        // them with a fixed list.
        std::sort(names.begin(), names.end());
        return names;
    }

    ScratchDir dir;
};

// A pugixml view of one sheet part of a written file.
pugi::xml_document SheetXml(const XlsxReader& reader, std::size_t index) {
    pugi::xml_document document;
    const std::string bytes = reader.ReadPart(reader.SheetPart(index));
    // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot be used in a
    // function that returns one. On malformed XML the test is marked failed and the caller goes on
    // with whatever was parsed.
    EXPECT_TRUE(document.load_buffer(bytes.data(), bytes.size()));
    return document;
}

// Expands the col elements into one entry per column. A col covers an inclusive, one-based range,
// so min=2 max=3 width=9 gives entries 1 and 2, both 9. Columns without a col element have no
// entry, and a sheet without cols gives an empty map.
std::map<int, double> ColumnWidths(const pugi::xml_document& sheet) {
    std::map<int, double> widths;
    for (pugi::xml_node col : sheet.child("worksheet").child("cols").children("col")) {
        for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int(); ++c) {
            widths[c - 1] = col.attribute("width").as_double();
        }
    }
    return widths;
}

// Shared content for the round trip and for tests that just need a valid workbook. The texts are
// chosen for what XML or a spreadsheet could alter: line breaks, a tab, markup characters, quotes,
// and spaces at both ends.
MyExcel TwoSheetWorkbook() {
    MyExcel excel;
    MyExcel::MySheet& roles = excel.Get_Sheet("角色");
    roles.Add_Datas({0, 0, "编号", Style::首行标题});
    roles.Add_Datas({0, 1, "名称", Style::首行标题});
    roles.Add_Datas({1, 0, "1", Style::首列标题});
    roles.Add_Datas({1, 1, "剑士", Style::左对齐正文});
    roles.Add_Datas({2, 1, "line one\nline two", Style::居中正文});
    // An empty text is still a cell: the round trip compares cell counts, so dropping it on write
    // or read would fail there.
    roles.Add_Datas({3, 0, "", Style::居中正文});
    roles.Add_Datas({3, 1, "  <&> \"quoted\" 'single'  ", Style::左对齐正文});
    MyExcel::MySheet& goods = excel.Get_Sheet("Goods");
    // Added before the cell at 0,0 on purpose, so that the order of adding differs from the row
    // order expected after reading.
    goods.Add_Datas({5, 3, "tab\there", Style::首行标题});
    goods.Add_Datas({0, 0, "0042", Style::左对齐正文});                     // digits stay text
    // The format writes control characters as _xHHHH_ escapes, so a literal _x0041_ has to be
    // escaped itself or it would come back as the letter A. The space after \x07 also ends the hex
    // escape in the C++ literal.
    goods.Add_Datas({1, 1, "bell\x07 and _x0041_ kept", Style::居中正文});  // a control character
    return excel;
}

TEST_F(ExcelWrite, WorkbookReadsBackWithTheSameSheetsAndTextsAllInTheHeaderRowStyle) {
    const std::string path = dir.File("roles.xlsx");
    const MyExcel written = TwoSheetWorkbook();
    ExcelIO::Write(path, 1, written);

    MyExcel read;
    ExcelIO::Read(path, read);
    std::vector<std::string> names;
    read.Foreach_Sheet([&](const MyExcel::MySheet& sheet) { names.push_back(sheet.SheetName()); });
    EXPECT_EQ(names, (std::vector<std::string>{"角色", "Goods"}));

    written.Foreach_Sheet([&](const MyExcel::MySheet& sheet) {
        const MyExcel::MySheet* back = read.Find_Sheet(sheet.SheetName());
        // Inside a lambda ASSERT leaves only the lambda. That is enough to keep the null pointer
        // from being used below, and the remaining sheets are still compared.
        ASSERT_NE(back, nullptr);
        // The loop below visits only the written cells, so the equal count is what rules out extra
        // cells in the sheet read back.
        EXPECT_EQ(back->Cells().size(), sheet.Cells().size());
        EXPECT_EQ(back->Row_Num(), sheet.Row_Num());
        EXPECT_EQ(back->Column_Num(), sheet.Column_Num());
        for (const auto& [key, cell] : sheet.Cells()) {
            EXPECT_EQ(back->Get_Data(cell.m_row, cell.m_column), cell.m_data)
                << sheet.SheetName() << " " << cell.m_row << "," << cell.m_column;
        }
        // The written styles are not expected back: body and first-column cells also return in the
        // header row style.
        for (const auto& [key, cell] : back->Cells()) EXPECT_EQ(cell.m_style, Style::首行标题);
    });
    // Read gives cells row by row, left to right, whatever order they were added in.
    const auto& goods = read.Find_Sheet("Goods")->Cells();
    // The cell at 0,0 was added after the one at 5,3, yet it has to come first here.
    EXPECT_EQ(goods.begin()->second.m_data, "0042");
}

TEST_F(ExcelWrite, EveryStyleIsStoredAsItsTableSays) {
    struct Expected {
        Style style;
        const char* horizontal;
        const char* border;
        const char* fill;  // the palette colour as the file stores it
        bool locked;
        double fontSize;
        bool bold;
    };
    // The position in this table is also the sheet row: entry i is written to row i, and the
    // checks use the row of a cell read back to find its expectation.
    const std::vector<Expected> table = {
        {Style::首行标题, "center", "thick", "FFCCCCFF", true, 14, true},   // palette 31
        {Style::首列标题, "left", "medium", "FF339966", true, 14, true},    // palette 57
        {Style::左对齐正文, "left", "thin", "FFFFFFFF", false, 12, false},  // palette 9
        {Style::居中正文, "center", "thin", "FFFFFFFF", false, 12, false},  // palette 9
    };
    MyExcel excel;
    MyExcel::MySheet& sheet = excel.Get_Sheet("Styles");
    for (std::size_t i = 0; i < table.size(); ++i) {
        sheet.Add_Datas({static_cast<int>(i), 0, "styled", table[i].style});
        sheet.Add_Datas({static_cast<int>(i), 1, "again", table[i].style});  // a second cell of the style
    }
    const std::string path = dir.File("styles.xlsx");
    ExcelIO::Write(path, 0, excel);

    XlsxReader reader(path);
    const std::vector<XlsxCell> cells = reader.ReadSheet(0);
    // Four styles with two cells each make 8 cells. A wrong count stops the test before the rows
    // are used as indexes into the table.
    ASSERT_EQ(cells.size(), 2 * table.size());
    for (const XlsxCell& cell : cells) {
        const Expected& want = table[static_cast<std::size_t>(cell.row)];
        // Adds the style's name to any failure in this pass, since the same checks run for each
        // style.
        SCOPED_TRACE(ExcelStyles::StyleName(want.style));
        const CellFormat format = FormatOfCell(reader, cell.styleIndex);
        EXPECT_EQ(format.horizontal, want.horizontal);
        EXPECT_EQ(format.vertical, "center");
        EXPECT_TRUE(format.wrap);
        EXPECT_EQ(format.fillPattern, "solid");
        EXPECT_EQ(format.fillRgb, want.fill);
        for (const std::string& side : {format.left, format.right, format.top, format.bottom}) {
            EXPECT_EQ(side, want.border);
        }
        EXPECT_EQ(format.locked, want.locked);
        EXPECT_DOUBLE_EQ(format.fontSize, want.fontSize);
        EXPECT_EQ(format.bold, want.bold);
    }
}

TEST_F(ExcelWrite, LeadingColumnsAreFrozenOnEverySheetAndNoRows) {
    const std::string path = dir.File("frozen.xlsx");
    ExcelIO::Write(path, 2, TwoSheetWorkbook());
    XlsxReader reader(path);
    for (std::size_t i = 0; i < reader.SheetCount(); ++i) {
        const pugi::xml_document sheet = SheetXml(reader, i);
        // The node is only a handle into the document, so the document is kept in a named variable
        // for as long as the pane is examined.
        const pugi::xml_node pane = sheet.select_node("//pane").node();
        ASSERT_TRUE(pane) << reader.SheetName(i);
        EXPECT_STREQ(pane.attribute("state").value(), "frozen");
        EXPECT_EQ(pane.attribute("xSplit").as_int(), 2);
        // A missing attribute converts to false, so this demands that ySplit is absent, not merely
        // zero.
        EXPECT_FALSE(pane.attribute("ySplit"));
    }

    // Freezing zero columns must leave the pane element out altogether.
    ExcelIO::Write(path, 0, TwoSheetWorkbook());
    XlsxReader unfrozen(path);
    EXPECT_FALSE(SheetXml(unfrozen, 0).select_node("//pane"));
}

TEST_F(ExcelWrite, ColumnsAreSizedToTheirLongestLine) {
    MyExcel excel;
    MyExcel::MySheet& sheet = excel.Get_Sheet("Widths");
    sheet.Add_Datas({0, 0, "ab", Style::左对齐正文});
    sheet.Add_Datas({0, 1, "abcdefghijklmnopqrst", Style::左对齐正文});
    sheet.Add_Datas(
        {0, 2, "汉字汉字汉字汉字汉字汉字汉字汉字汉字汉字", Style::左对齐正文});  // 20 wide characters
    // The longest line has 10 characters although the whole text has 13, so the width must follow
    // the line and not the total length.
    sheet.Add_Datas({0, 3, "abcdefghij\nab", Style::左对齐正文});
    sheet.Add_Datas({1, 3, "abcdefghij", Style::首行标题});  // larger bold font
    // Far more characters than the widest column allows, to make the upper limit take effect.
    sheet.Add_Datas({0, 5, std::string(600, 'x'), Style::左对齐正文});
    const std::string path = dir.File("widths.xlsx");
    ExcelIO::Write(path, 0, excel);

    XlsxReader reader(path);
    const std::map<int, double> widths = ColumnWidths(SheetXml(reader, 0));
    // Columns 0, 1, 2, 3 and 5 hold text. This is an ASSERT because at() below throws for a column
    // that is absent.
    ASSERT_EQ(widths.size(), 5u);  // column 4 holds nothing and keeps the default
    EXPECT_LT(widths.at(0), widths.at(1));
    // The factor is 1.5 and not 2 because any fixed padding pulls the ratio below two: with a
    // padding of 2, for instance, 42 against 22 is about 1.9.
    EXPECT_GT(widths.at(2), widths.at(1) * 1.5);  // wide characters count double
    EXPECT_GT(widths.at(3), widths.at(0));        // the longest line counts
    // Ten characters stay narrower than twenty even in the 14 point bold header font.
    EXPECT_LT(widths.at(3), widths.at(1));
    EXPECT_LE(widths.at(5), 256.0);  // the format's maximum width
    EXPECT_EQ(widths.count(4), 0u);
}

TEST_F(ExcelWrite, ReplacesAnEarlierFileAndLogsSuccess) {
    const std::string path = dir.File("table.xlsx");
    ExcelIO::Write(path, 0, TwoSheetWorkbook());
    MyExcel second;
    second.Get_Sheet("Only").Add_Datas({0, 0, "new", Style::居中正文});
    // Capturing starts after the first write, so the success message found below must come from
    // the write that replaces the file.
    engine::LogCapture log;
    ExcelIO::Write(path, 0, second);
    EXPECT_TRUE(log.Contains("Excel: write success."));

    MyExcel read;
    ExcelIO::Read(path, read);
    EXPECT_TRUE(log.Contains("Excel: read success."));
    // Checked before Get_Sheet is called, because that call creates a sheet that does not exist
    // and would hide a missing one.
    EXPECT_EQ(read.SheetCount(), 1u);
    EXPECT_EQ(read.Get_Sheet("Only").Get_Data(0, 0), "new");
    EXPECT_EQ(Files(), std::vector<std::string>{"table.xlsx"});
}

// The path test looks for ".xlsx" anywhere in the text, so a further ending after it does not
// matter.
TEST_F(ExcelWrite, PathThatOnlyContainsXlsxSomewhereIsAccepted) {
    const std::string path = dir.File("table.xlsx.bak");
    ExcelIO::Write(path, 0, TwoSheetWorkbook());
    MyExcel read;
    ExcelIO::Read(path, read);
    EXPECT_EQ(read.SheetCount(), 2u);
}

struct PathCase {
    const char* name;
    const char* path;
    const char* message;  // the text after "<Write> error,reason:" / "<Read> error,reason:"
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of the raw
// bytes of the struct.
void PrintTo(const PathCase& c, std::ostream* os) {
    *os << c.name;
}

// Needs no scratch folder, since both calls are expected to refuse the path itself.
class ExcelPathRefusal : public ::testing::TestWithParam<PathCase> {};

TEST_P(ExcelPathRefusal, WriteAndReadNameTheReason) {
    const PathCase& c = GetParam();
    try {
        ExcelIO::Write(c.path, 0, TwoSheetWorkbook());
        // A non-fatal failure, so that Read is still checked when Write wrongly accepts the path.
        ADD_FAILURE() << "Write accepted '" << c.path << "'";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), ExcelErrorKind::BadPath);
        EXPECT_EQ(std::string(error.what()), std::string("<Write> error,reason:") + c.message);
    }
    MyExcel untouched;
    // Gives the workbook some content, so the comparison at the end shows whether a refused Read
    // cleared or changed its target.
    untouched.Get_Sheet("Kept");
    const MyExcel before = untouched;
    try {
        ExcelIO::Read(c.path, untouched);
        ADD_FAILURE() << "Read accepted '" << c.path << "'";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), ExcelErrorKind::BadPath);
        EXPECT_EQ(std::string(error.what()), std::string("<Read> error,reason:") + c.message);
    }
    EXPECT_EQ(untouched, before);
}

// A path made only of white space counts as empty, including U+3000, whose UTF-8 bytes are E3 80
// 80. The search for ".xlsx" is case-sensitive, so TABLE.XLSX is refused.
INSTANTIATE_TEST_SUITE_P(
    Paths, ExcelPathRefusal,
    ::testing::Values(PathCase{"Empty", "", "path is null or empty."},
                      PathCase{"Spaces", "   ", "path is null or empty."},
                      PathCase{"TabAndLineBreaks", "\t\r\n", "path is null or empty."},
                      PathCase{"IdeographicSpace", "\xE3\x80\x80", "path is null or empty."},
                      PathCase{"XlsEnding", "table.xls", "path is not contains \".xlsx\"."},
                      PathCase{"UpperCaseEnding", "TABLE.XLSX", "path is not contains \".xlsx\"."},
                      PathCase{"NoEnding", "/tmp/table", "path is not contains \".xlsx\"."}),
    quor::test::ByName());

// One workbook or freeze setting that Write must refuse. The function fills a workbook that starts
// out empty; the last two members have defaults, so a case names them only when it differs.
struct WriteRefusal {
    const char* name;
    ExcelErrorKind kind;
    std::function<void(MyExcel&)> fill;
    int freezeColumn = 0;
    const char* prefix = "<Write> error,reason:";
};
void PrintTo(const WriteRefusal& c, std::ostream* os) {
    *os << c.name;
}

class ExcelWriteRefusal : public ::testing::TestWithParam<WriteRefusal> {
  protected:
    ExcelWriteRefusal() { engine::Log::SetEchoToStderr(false); }
    ~ExcelWriteRefusal() override { engine::Log::SetEchoToStderr(true); }
};

TEST_P(ExcelWriteRefusal, FailsClearlyAndLeavesTheEarlierFile) {
    ScratchDir dir;
    const std::string path = dir.File("kept.xlsx");
    ExcelIO::Write(path, 0, TwoSheetWorkbook());
    // The earlier file's bytes are kept to prove that the failed write did not touch it, not even
    // by rewriting equal content in another form.
    const std::string before = exceltest::ReadFile(path);

    MyExcel excel;
    GetParam().fill(excel);
    try {
        ExcelIO::Write(path, GetParam().freezeColumn, excel);
        // Ends the test at once, so the comparisons below run only after a refusal.
        FAIL() << "written";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind) << error.what();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves the rest of the message free.
        EXPECT_EQ(std::string(error.what()).rfind(GetParam().prefix, 0), 0u) << error.what();
    }
    EXPECT_EQ(exceltest::ReadFile(path), before);
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1u) << "a temporary file was left behind";
}

// Calls with the same sheet name add to the same sheet, which lets a case put a valid cell next to
// the bad one.
void OneCell(MyExcel& excel, MyExcel::MyCell cell, const std::string& sheet = "S") {
    excel.Get_Sheet(sheet).Add_Datas(cell);
}

// Each limit is passed by exactly one. Rows and columns count from zero, so 1048576 and 16384 are
// the first indexes outside a sheet, and a sheet name may have at most 31 characters. A freeze
// column out of range is reported as BadPath, like a bad path.
INSTANTIATE_TEST_SUITE_P(
    Values, ExcelWriteRefusal,
    ::testing::Values(
        WriteRefusal{"NoSheet", ExcelErrorKind::BadContent, [](MyExcel&) {}},
        WriteRefusal{"EmptySheetName", ExcelErrorKind::BadContent, [](MyExcel& e) { e.Get_Sheet(""); }},
        WriteRefusal{"SheetNameWithBracket", ExcelErrorKind::BadContent,
                     [](MyExcel& e) { e.Get_Sheet("a[1]"); }},
        WriteRefusal{"SheetNameTooLong", ExcelErrorKind::BadContent,
                     [](MyExcel& e) { e.Get_Sheet(std::string(32, 'n')); }},
        WriteRefusal{"SheetNamesEqualButForCase", ExcelErrorKind::BadContent,
                     [](MyExcel& e) {
                         // Spreadsheet programs compare sheet names without regard to case, so
                         // these two would clash in one file.
                         e.Get_Sheet("Data");
                         e.Get_Sheet("DATA");
                     }},
        WriteRefusal{"RowBeyondTheSheet", ExcelErrorKind::BadContent,
                     [](MyExcel& e) {
                         OneCell(e, {1048576, 0, "x", Style::首行标题});
                     }},
        WriteRefusal{"ColumnBeyondTheSheet", ExcelErrorKind::BadContent,
                     [](MyExcel& e) {
                         OneCell(e, {0, 16384, "x", Style::首行标题});
                     }},
        WriteRefusal{"TextNotUtf8", ExcelErrorKind::BadContent,
                     [](MyExcel& e) {
                         // C3 opens a two-byte UTF-8 sequence, but 28 is no continuation byte, so
                         // the text is invalid.
                         OneCell(e, {0, 0, "bad \xC3\x28 text", Style::首行标题});
                     }},
        WriteRefusal{"TextTooLong", ExcelErrorKind::WriterFailure,
                     [](MyExcel& e) {
                         // One more than the 32767 characters a cell can hold. The expected kind
                         // is WriterFailure here, unlike the BadContent of the other content
                         // limits.
                         OneCell(e, {0, 0, std::string(32768, 'x'), Style::首行标题});
                     }},
        WriteRefusal{"StyleWithoutDefinition", ExcelErrorKind::NotImplemented,
                     [](MyExcel& e) {
                         // A valid cell comes first, so the refusal has to work for a bad style
                         // further down the sheet too. Its message starts with <Update_Style>,
                         // which is why this case sets its own prefix.
                         OneCell(e, {0, 0, "fine", Style::首行标题});
                         OneCell(e, {1, 0, "x", static_cast<Style>(4)});
                     },
                     0, "<Update_Style> error,reason:style 4 is not implemented."},
        WriteRefusal{"NegativeFreeze", ExcelErrorKind::BadPath, [](MyExcel& e) { e.Get_Sheet("S"); }, -1},
        WriteRefusal{"FreezeBeyondTheSheet", ExcelErrorKind::BadPath, [](MyExcel& e) { e.Get_Sheet("S"); },
                     16384}),
    quor::test::ByName());

TEST_F(ExcelWrite, UnknownStyleRaisesNotImplemented) {
    try {
        // The null second argument works only as long as the style is rejected before that
        // argument is used.
        ExcelStyles::Update_Style(static_cast<Style>(200), nullptr);
        FAIL() << "no error";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), ExcelErrorKind::NotImplemented);
        EXPECT_STREQ(error.what(), "<Update_Style> error,reason:style 200 is not implemented.");
    }
}

TEST_F(ExcelWrite, UnwritableTargetsAreFileErrors) {
    std::filesystem::create_directory(dir.File("folder.xlsx"));
    // Two different obstacles: a parent folder that does not exist, and a target name already
    // taken by a folder.
    for (const std::string& path : {dir.File("missing/sub/table.xlsx"), dir.File("folder.xlsx")}) {
        try {
            ExcelIO::Write(path, 0, TwoSheetWorkbook());
            ADD_FAILURE() << "written to " << path;
        } catch (const ExcelError& error) {
            EXPECT_EQ(error.kind(), ExcelErrorKind::FileAccess) << error.what();
        }
    }
    // Shows that Write neither created the missing parent folders nor left a temporary file beside
    // the blocked target.
    EXPECT_EQ(Files(), std::vector<std::string>{"folder.xlsx"});
}

TEST_F(ExcelWrite, WritingThroughALinkReplacesTheLinkedFile) {
    const std::string real = dir.File("real.xlsx");
    const std::string link = dir.File("link.xlsx");
    ExcelIO::Write(real, 0, TwoSheetWorkbook());
    std::filesystem::create_symlink(real, link);
    MyExcel second;
    second.Get_Sheet("Linked");
    ExcelIO::Write(link, 0, second);
    // Replacing the link itself would leave a regular file here and the old content in the real
    // file. The link must survive, and reading the real path must give the new sheet.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    MyExcel read;
    ExcelIO::Read(real, read);
    EXPECT_NE(read.Find_Sheet("Linked"), nullptr);
}

}  // namespace
