// Reading workbooks: every cell kind and string encoding, the kinds the import refuses, damaged
// and foreign files, and the number text.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/support/CaseNames.h"
#include "tests/tools/excel/TestWorkbooks.h"
#include "tools/excel/ExcelError.h"
#include "tools/excel/ExcelIO.h"

namespace {

using namespace Quor::Tools;
using exceltest::OneSheetWorkbook;
using exceltest::ScratchDir;
using exceltest::WriteZip;

// The tests write small .xlsx files into a scratch folder, read them with ExcelIO::Read and
// compare the resulting MyExcel or the ExcelError. Most files are put together from raw XML parts,
// which allows content that a normal writer would not produce; one comes from libxlsxwriter. The
// parameterized suites derived from this fixture cover accepted cells, refused cells and unusable
// files, each from its own case table. While a fixture lives, the log's echo to stderr is off, and
// it is switched on afterwards whatever it was before.
class ExcelRead : public ::testing::Test {
  protected:
    ExcelRead() { engine::Log::SetEchoToStderr(false); }
    ~ExcelRead() override { engine::Log::SetEchoToStderr(true); }
    ScratchDir dir;
};

// ---------------------------------------------------------------------------------------------
// Accepted cell kinds

struct KindCase {
    const char* name;
    // The position must be B2, because the test puts the element into row 2 and expects it at row
    // 1, column 1, counted from zero.
    const char* cellXml;  // one <c r="B2" ...> element
    // The <si> elements of the shared string table, which a cell with t="s" picks from by
    // zero-based index; empty when the case needs none.
    const char* sharedStrings;
    const char* text;  // what Read makes of it
};
void PrintTo(const KindCase& c, std::ostream* os) {
    *os << c.name;
}

class ExcelReadKind : public ExcelRead, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ExcelReadKind, CellReadsAsText) {
    const KindCase& c = GetParam();
    const std::string path = dir.File("kind.xlsx");
    WriteZip(path, OneSheetWorkbook(std::string("<row r=\"2\">") + c.cellXml + "</row>", c.sharedStrings));
    MyExcel excel;
    ExcelIO::Read(path, excel);
    const MyExcel::MySheet* sheet = excel.Find_Sheet("Sheet1");
    ASSERT_NE(sheet, nullptr);
    // This guards the begin() below, and it also fixes that the blank cases still give a cell, one
    // with empty text, and are not skipped.
    ASSERT_EQ(sheet->Cells().size(), 1u);
    const MyExcel::MyCell& cell = sheet->Cells().begin()->second;
    EXPECT_EQ(cell.m_row, 1);
    EXPECT_EQ(cell.m_column, 1);
    EXPECT_EQ(cell.m_data, c.text);
    // The FormattedBlank cell carries s="1" and must still get this style, so the formatting in
    // the file has no influence on m_style.
    EXPECT_EQ(cell.m_style, ExcelStyles::Style::首行标题);
}

// In EscapedCharacters, _x000D_ stands for a carriage return, and the two halves D83D and DE00
// join into one character, F0 9F 98 80 in UTF-8. RichSharedString joins its runs but leaves out
// the phonetic text in <rPh>. CachedStringWithoutFormula is accepted because it has no <f>; with
// one it would belong to the refusals.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ExcelReadKind,
    ::testing::Values(
        KindCase{"Integer", R"(<c r="B2"><v>3</v></c>)", "", "3"},
        KindCase{"ExplicitNumber", R"(<c r="B2" t="n"><v>-2.5</v></c>)", "", "-2.5"},
        KindCase{"StoredWithExponent", R"(<c r="B2"><v>1.5E-7</v></c>)", "", "1.5E-07"},
        KindCase{"LargeNumber", R"(<c r="B2"><v>1000000000000000</v></c>)", "", "1E+15"},
        KindCase{"RoundTripDigits", R"(<c r="B2"><v>0.30000000000000004</v></c>)", "", "0.30000000000000004"},
        KindCase{"SharedString", R"(<c r="B2" t="s"><v>1</v></c>)", "<si><t>zero</t></si><si><t>一</t></si>",
                 "一"},
        KindCase{
            "RichSharedString", R"(<c r="B2" t="s"><v>0</v></c>)",
            R"(<si><r><t>red</t></r><r><rPr><b/></rPr><t xml:space="preserve"> bold</t></r><rPh sb="0" eb="1"><t>ignored</t></rPh></si>)",
            "red bold"},
        KindCase{"WhitespaceOnly", R"(<c r="B2" t="s"><v>0</v></c>)",
                 R"(<si><t xml:space="preserve">  </t></si>)", "  "},
        KindCase{"EscapedCharacters", R"(<c r="B2" t="s"><v>0</v></c>)",
                 "<si><t>a_x000D_b_xD83D__xDE00_</t></si>", "a\rb\xF0\x9F\x98\x80"},
        KindCase{"EntitiesAndCdata",
                 R"(<c r="B2" t="inlineStr"><is><t>&lt;&amp;&gt;<![CDATA[<raw>]]></t></is></c>)", "",
                 "<&><raw>"},
        KindCase{"InlineString", R"(<c r="B2" t="inlineStr"><is><t>inline</t></is></c>)", "", "inline"},
        KindCase{"CachedStringWithoutFormula", R"(<c r="B2" t="str"><v>cached</v></c>)", "", "cached"},
        KindCase{"True", R"(<c r="B2" t="b"><v>1</v></c>)", "", "True"},
        KindCase{"False", R"(<c r="B2" t="b"><v>0</v></c>)", "", "False"},
        KindCase{"FormattedBlank", R"(<c r="B2" s="1"/>)", "", ""},
        KindCase{"BlankString", R"(<c r="B2" t="s"/>)", "", ""}),
    quor::test::ByName());

TEST_F(ExcelRead, PositionsFollowOnWhenLeftOutAndCellsComeInRowOrder) {
    const std::string path = dir.File("positions.xlsx");
    // The second row has no number and follows row 3, so it is row 4 (index 3), and its cells
    // without references take the columns 0 and 1. C3 stands before A3 and row 1 comes last, so
    // that the file order differs from the position order.
    WriteZip(path, OneSheetWorkbook("<row r=\"3\"><c r=\"C3\"><v>2</v></c><c r=\"A3\"><v>1</v></c></row>"
                                    "<row><c><v>3</v></c><c><v>4</v></c></row>"
                                    "<row r=\"1\"><c r=\"B1\" t=\"b\"><v>1</v></c></row>"));
    MyExcel excel;
    ExcelIO::Read(path, excel);
    const MyExcel::MySheet& sheet = *excel.Find_Sheet("Sheet1");
    std::vector<std::string> order;
    for (const auto& [key, cell] : sheet.Cells()) {
        order.push_back(std::to_string(cell.m_row) + "," + std::to_string(cell.m_column) + "=" + cell.m_data);
    }
    // The cells must come sorted by row and then by column, although the file gives them in
    // another order.
    EXPECT_EQ(order, (std::vector<std::string>{"0,1=True", "2,0=1", "2,2=2", "3,0=3", "3,1=4"}));
    // Both counts are the highest index plus one: row index 3 gives 4, and column C, index 2,
    // gives 3. The empty row at index 1 counts as well.
    EXPECT_EQ(sheet.Row_Num(), 4);
    EXPECT_EQ(sheet.Column_Num(), 3);
}

TEST_F(ExcelRead, PrefixedElementsAndUnusualPartNamesAreFollowed) {
    // Some producers prefix every element and place the workbook elsewhere; the relationships decide.
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    const std::string pkg = "http://schemas.openxmlformats.org/package/2006/relationships";
    exceltest::Parts parts;
    // A target with a leading slash is taken from the root of the package, so this leads to the
    // part book/main.xml.
    parts["_rels/.rels"] = "<Relationships xmlns=\"" + pkg + "\"><Relationship Id=\"r\" Type=\"" + rel +
                           "/officeDocument\" Target=\"/book/main.xml\"/></Relationships>";
    // "Second" is listed first although its sheetId is higher, so that the order of the list can
    // be told from the order of the ids. The relationship prefix is rr and not the usual r, which
    // means that the attribute has to be found by its namespace.
    parts["book/main.xml"] = "<x:workbook xmlns:x=\"" + ns + "\" xmlns:rr=\"" + rel +
                             "\"><x:sheets><x:sheet name=\"Second\" sheetId=\"2\" rr:id=\"b\"/>"
                             "<x:sheet name=\"First\" sheetId=\"1\" rr:id=\"a\"/></x:sheets></x:workbook>";
    // Targets without a leading slash are relative to the folder of the workbook part:
    // "../data/one.xml" leads from book/ to data/one.xml, and "two.xml" to book/two.xml.
    parts["book/_rels/main.xml.rels"] = "<Relationships xmlns=\"" + pkg +
                                        "\">"
                                        "<Relationship Id=\"a\" Type=\"" +
                                        rel +
                                        "/worksheet\" Target=\"../data/one.xml\"/>"
                                        "<Relationship Id=\"b\" Type=\"" +
                                        rel +
                                        "/worksheet\" Target=\"two.xml\"/>"
                                        "<Relationship Id=\"s\" Type=\"" +
                                        rel + "/sharedStrings\" Target=\"strings.xml\"/></Relationships>";
    parts["book/strings.xml"] = "<x:sst xmlns:x=\"" + ns + "\"><x:si><x:t>shared</x:t></x:si></x:sst>";
    parts["data/one.xml"] = "<x:worksheet xmlns:x=\"" + ns +
                            "\"><x:sheetData><x:row r=\"1\"><x:c r=\"A1\" t=\"s\"><x:v>0</x:v></x:c></x:row>"
                            "</x:sheetData></x:worksheet>";
    parts["book/two.xml"] = "<x:worksheet xmlns:x=\"" + ns + "\"><x:sheetData/></x:worksheet>";
    const std::string path = dir.File("prefixed.xlsx");
    WriteZip(path, parts);

    MyExcel excel;
    ExcelIO::Read(path, excel);
    std::vector<std::string> names;
    excel.Foreach_Sheet([&](const MyExcel::MySheet& s) { names.push_back(s.SheetName()); });
    // The sheets follow the order in the workbook part, not sheetId, relationship id or file name.
    EXPECT_EQ(names, (std::vector<std::string>{"Second", "First"}));
    // This value passes through every indirection: the sheet's relationship, its part in another
    // folder, and index 0 of the prefixed string table.
    EXPECT_EQ(excel.Find_Sheet("First")->Get_Data(0, 0), "shared");
    EXPECT_TRUE(excel.Find_Sheet("Second")->Cells().empty());
}

TEST_F(ExcelRead, WorkbookFromTheWriterLibraryWithNumbersAndTruthValues) {
    const std::string path = dir.File("library.xlsx");
    lxw_workbook* workbook = workbook_new(path.c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Numbers");
    lxw_format* bold = workbook_add_format(workbook);
    // The bold format is there to show that formatting does not change the text of a number: 0.1
    // is written with it and reads as "0.1".
    format_set_bold(bold);
    worksheet_write_number(sheet, 0, 0, 42, nullptr);
    worksheet_write_number(sheet, 0, 1, 0.1, bold);
    worksheet_write_number(sheet, 0, 2, 1e20, nullptr);
    worksheet_write_number(sheet, 0, 3, -0.00001, nullptr);
    worksheet_write_boolean(sheet, 1, 0, 1, nullptr);
    worksheet_write_boolean(sheet, 1, 1, 0, nullptr);
    worksheet_write_string(sheet, 1, 2, "text", nullptr);
    // libxlsxwriter ignores a blank cell written without a format, so without `bold` the last text
    // of the second row would have no cell behind it.
    worksheet_write_blank(sheet, 1, 3, bold);
    // workbook_close writes the file and frees the workbook, so it has to come before the read,
    // and `sheet` and `bold` may not be used after it.
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    MyExcel excel;
    ExcelIO::Read(path, excel);
    std::vector<MyExcel::RowTexts> rows;
    excel.Foreach_RowData(0, [&](const MyExcel::RowTexts& row) { rows.push_back(row); });
    // 1e20 and -0.00001 lie outside the range written as plain decimals and read with an exponent.
    // The formatted blank takes part as an empty text.
    const std::vector<MyExcel::RowTexts> expected = {{"42", "0.1", "1E+20", "-1E-05"},
                                                     {"True", "False", "text", ""}};
    EXPECT_EQ(rows, expected);
}

// ---------------------------------------------------------------------------------------------
// Refused cells and bad content

struct RefusalCase {
    const char* name;
    // Whole <row> elements, unlike the single cell of KindCase, so that a case can also have a
    // wrong row number or several cells.
    const char* rowsXml;
    const char* sharedStrings;
    ExcelErrorKind kind;
    const char* mentions;  // a fragment the message must hold
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class ExcelReadRefusal : public ExcelRead, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(ExcelReadRefusal, StopsTheReadAndKeepsTheTargetWorkbook) {
    const RefusalCase& c = GetParam();
    const std::string path = dir.File("refused.xlsx");
    WriteZip(path, OneSheetWorkbook(c.rowsXml, c.sharedStrings));
    MyExcel target;
    // The target gets a page before the read, so that a read which cleared or partly filled it
    // before failing would show in the comparison with the copy.
    target.Get_Sheet("Before");
    const MyExcel before = target;
    // The capture has to start before the read, because the last check looks for the success
    // message among what was logged meanwhile.
    engine::LogCapture log;
    try {
        ExcelIO::Read(path, target);
        // FAIL leaves the test at once, so the checks after the try block run only when the read
        // was refused with an ExcelError.
        FAIL() << "read";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), c.kind) << error.what();
        EXPECT_NE(std::string(error.what()).find(c.mentions), std::string::npos) << error.what();
    }
    EXPECT_EQ(target, before);
    EXPECT_FALSE(log.Contains("Excel: read success."));
}

// The three formula cases hold a stored result and are refused all the same. The limits are tested
// one step beyond the sheet: row 1048577 after 1048576, and column XFE after XFD. A refused cell
// is named as in the sheet, such as B1, while the duplicate message counts from zero, so A1
// appears there as 0,0.
INSTANTIATE_TEST_SUITE_P(
    Cells, ExcelReadRefusal,
    ::testing::Values(
        RefusalCase{"Formula", R"(<row r="1"><c r="A1"><v>1</v></c><c r="B1"><f>A1+1</f><v>2</v></c></row>)",
                    "", ExcelErrorKind::UnsupportedCell, "cell B1 of sheet 'Sheet1' is a formula cell"},
        RefusalCase{"SharedFormula", R"(<row r="4"><c r="C4"><f t="shared" si="0"/><v>7</v></c></row>)", "",
                    ExcelErrorKind::UnsupportedCell, "C4"},
        RefusalCase{"StringFormula", R"(<row r="1"><c r="A1" t="str"><f>"a"&amp;"b"</f><v>ab</v></c></row>)",
                    "", ExcelErrorKind::UnsupportedCell, "formula"},
        RefusalCase{"Error", R"(<row r="2"><c r="A2" t="e"><v>#DIV/0!</v></c></row>)", "",
                    ExcelErrorKind::UnsupportedCell, "error cell (#DIV/0!)"},
        RefusalCase{"UnknownType", R"(<row r="1"><c r="A1" t="d"><v>2024-01-01</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "unknown cell type 'd'"},
        RefusalCase{"BadNumber", R"(<row r="1"><c r="A1"><v>12abc</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad number '12abc'"},
        RefusalCase{"NumberNotFinite", R"(<row r="1"><c r="A1"><v>inf</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad number"},
        RefusalCase{"BadTruthValue", R"(<row r="1"><c r="A1" t="b"><v>2</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad truth value"},
        RefusalCase{"MissingSharedString", R"(<row r="1"><c r="A1" t="s"><v>3</v></c></row>)",
                    "<si><t>x</t></si>", ExcelErrorKind::BadContent, "missing shared string"},
        RefusalCase{"NegativeSharedString", R"(<row r="1"><c r="A1" t="s"><v>-1</v></c></row>)",
                    "<si><t>x</t></si>", ExcelErrorKind::BadContent, "missing shared string"},
        RefusalCase{"RowZero", R"(<row r="0"><c><v>1</v></c></row>)", "", ExcelErrorKind::BadContent,
                    "bad row number '0'"},
        RefusalCase{"RowBeyondTheSheet", R"(<row r="1048577"><c><v>1</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad row number"},
        RefusalCase{"ReferenceWithoutRow", R"(<row r="1"><c r="AB"><v>1</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad cell reference 'AB'"},
        RefusalCase{"ColumnBeyondTheSheet", R"(<row r="1"><c r="XFE1"><v>1</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad cell reference 'XFE1'"},
        RefusalCase{"ReferenceWithJunk", R"(<row r="1"><c r="A1x"><v>1</v></c></row>)", "",
                    ExcelErrorKind::BadContent, "bad cell reference"},
        RefusalCase{"TwoCellsAtOnePosition",
                    R"(<row r="1"><c r="A1"><v>1</v></c><c r="A1"><v>2</v></c></row>)", "",
                    ExcelErrorKind::DuplicateCell, "(page Sheet1:0,0)"}),
    quor::test::ByName());

// ---------------------------------------------------------------------------------------------
// Files that are not workbooks

struct FileCase {
    const char* name;
    // Gets the path the test will read and puts something there, or nothing at all, as in the case
    // "Missing".
    std::function<void(const std::string& path)> make;
    ExcelErrorKind kind;
};
void PrintTo(const FileCase& c, std::ostream* os) {
    *os << c.name;
}

// The parts are taken by value, so the shared kGood stays as it is. An existing part is replaced,
// and an unknown name adds one.
exceltest::Parts WithPart(exceltest::Parts parts, const std::string& name, const std::string& bytes) {
    parts[name] = bytes;
    return parts;
}

exceltest::Parts WithoutPart(exceltest::Parts parts, const std::string& name) {
    parts.erase(name);
    return parts;
}

// One sheet with the number 1 in A1. The file cases damage a copy of it in one place, so the error
// they get can be put down to that place.
const exceltest::Parts kGood = OneSheetWorkbook(R"(<row r="1"><c r="A1"><v>1</v></c></row>)");

class ExcelReadFile : public ExcelRead, public ::testing::WithParamInterface<FileCase> {};

TEST_P(ExcelReadFile, IsRefusedWithAClearError) {
    const std::string path = dir.File("case.xlsx");
    GetParam().make(path);
    MyExcel excel;
    try {
        ExcelIO::Read(path, excel);
        FAIL() << "read";
    } catch (const ExcelError& error) {
        EXPECT_EQ(error.kind(), GetParam().kind) << error.what();
        // rfind with position 0 tests for a prefix: whatever the kind of error, the message has to
        // begin with this text.
        EXPECT_EQ(std::string(error.what()).rfind("<Read> error,reason:", 0), 0u) << error.what();
    }
    // The workbook was empty before, so any sheet found here would be left over from a read that
    // failed halfway.
    EXPECT_EQ(excel.SheetCount(), 0u);
}

std::string GoodWorkbookBytes() {
    // The scratch folder goes out of scope on return, so the function hands back the bytes and not
    // the path.
    ScratchDir scratch;
    const std::string path = scratch.File("good.xlsx");
    WriteZip(path, kGood);
    return exceltest::ReadFile(path);
}

// The kinds separate three situations: FileAccess for a path that gives no readable file,
// NotWorkbook for bytes or a package in which no usable workbook or sheet part is found, and
// BadContent for parts that are there but damaged, malformed or wrongly linked. A missing sheet
// part is NotWorkbook, while a missing relationship part is BadContent.
INSTANTIATE_TEST_SUITE_P(
    Files, ExcelReadFile,
    ::testing::Values(
        FileCase{"Missing", [](const std::string&) {}, ExcelErrorKind::FileAccess},
        FileCase{"Folder", [](const std::string& p) { std::filesystem::create_directory(p); },
                 ExcelErrorKind::FileAccess},
        FileCase{"EmptyFile", [](const std::string& p) { exceltest::WriteFile(p, ""); },
                 ExcelErrorKind::NotWorkbook},
        FileCase{"PlainText", [](const std::string& p) { exceltest::WriteFile(p, "id,name\n1,sword\n"); },
                 ExcelErrorKind::NotWorkbook},
        FileCase{"TruncatedArchive",
                 [](const std::string& p) {
                     const std::string bytes = GoodWorkbookBytes();
                     // A zip archive keeps its directory at the end, so the first half of the
                     // bytes has lost it and cannot be opened as an archive.
                     exceltest::WriteFile(p, bytes.substr(0, bytes.size() / 2));
                 },
                 ExcelErrorKind::NotWorkbook},
        FileCase{"DamagedEntry",
                 [](const std::string& p) {
                     // Flip bytes inside the compressed workbook part; the zip directory stays intact.
                     std::string bytes = GoodWorkbookBytes();
                     const std::string name = "xl/workbook.xml";
                     // In a zip entry the stored name comes shortly before the data, and the
                     // directory with its second copy of the name is at the end. The first match
                     // therefore belongs to the entry itself.
                     const std::size_t data = bytes.find(name) + name.size();
                     // Twenty bytes are changed, from offset 4 to 23 after the name. XOR with a
                     // non-zero value alters every one of them, and the length of the file stays
                     // the same.
                     for (std::size_t i = data + 4; i < data + 24; ++i)
                         bytes[i] = static_cast<char>(bytes[i] ^ 0x5A);
                     exceltest::WriteFile(p, bytes);
                 },
                 ExcelErrorKind::BadContent},
        FileCase{"ZipWithoutWorkbook",
                 [](const std::string& p) {
                     // This is a well-formed archive, so the refusal has to come from the missing
                     // workbook and not from the zip format.
                     WriteZip(p, {{"readme.txt", "hello"}});
                 },
                 ExcelErrorKind::NotWorkbook},
        FileCase{"WorkbookNotXml",
                 [](const std::string& p) {
                     WriteZip(p, WithPart(kGood, "xl/workbook.xml", "<workbook><sheets>"));
                 },
                 ExcelErrorKind::BadContent},
        FileCase{"WorkbookOfAnotherKind",
                 [](const std::string& p) { WriteZip(p, WithPart(kGood, "xl/workbook.xml", "<document/>")); },
                 ExcelErrorKind::NotWorkbook},
        FileCase{"SheetNotXml",
                 [](const std::string& p) {
                     // The workbook part is still intact, so the error arises only when the sheet
                     // itself is parsed.
                     WriteZip(p, WithPart(kGood, "xl/worksheets/sheet1.xml", "<worksheet><sheetData><row>"));
                 },
                 ExcelErrorKind::BadContent},
        FileCase{"SheetPartMissing",
                 [](const std::string& p) { WriteZip(p, WithoutPart(kGood, "xl/worksheets/sheet1.xml")); },
                 ExcelErrorKind::NotWorkbook},
        FileCase{"SheetWithoutRelationship",
                 [](const std::string& p) { WriteZip(p, WithoutPart(kGood, "xl/_rels/workbook.xml.rels")); },
                 ExcelErrorKind::BadContent},
        FileCase{"TargetOutsideThePackage",
                 [](const std::string& p) {
                     // Targets are relative to the folder xl, from which one ".." already reaches
                     // the root of the package. Three of them point outside it, and the read must
                     // end with an error.
                     WriteZip(p, WithPart(kGood, "xl/_rels/workbook.xml.rels",
                                          "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                          "Target=\"../../../etc/passwd\"/></Relationships>"));
                 },
                 ExcelErrorKind::BadContent}),
    quor::test::ByName());

// ---------------------------------------------------------------------------------------------
// Number text

TEST(ExcelNumberText, ShortestDecimalWithExponentOutsideTheUsualRange) {
    // Plain decimals run from 0.0001 up to fifteen digits before the point: 0.00001 becomes
    // "1E-05" and 1e15 becomes "1E+15". The exponent has a sign and at least two digits. Negative
    // zero keeps its sign, and the last two rows are the smallest positive and the largest finite
    // double.
    const std::vector<std::pair<double, const char*>> table = {
        {0.0, "0"},
        {-0.0, "-0"},
        {3.0, "3"},
        {-2.5, "-2.5"},
        {0.1, "0.1"},
        {100.0, "100"},
        {12.34, "12.34"},
        {0.001, "0.001"},
        {0.0001, "0.0001"},
        {0.00012, "0.00012"},
        {0.00001, "1E-05"},
        {0.000012, "1.2E-05"},
        {1.5e-7, "1.5E-07"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E+15"},
        {1234567890123456.0, "1.234567890123456E+15"},
        {1.5e300, "1.5E+300"},
        {5e-324, "5E-324"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
    };
    // The value is added to the message because the text alone would not tell which row failed;
    // the loop goes on after a mismatch.
    for (const auto& [value, text] : table) EXPECT_EQ(ExcelIO::NumberText(value), text) << value;
}

}  // namespace
