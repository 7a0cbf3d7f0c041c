// The JSON form of workbooks used by the command line: round trip and the refusals of bad input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/excel/ExcelError.h"
#include "tools/excel/ExcelJson.h"

namespace {

using namespace Quor::Tools;
using Json = nlohmann::json;
using Style = ExcelStyles::Style;

// A JSON document is turned into a workbook and back, and a table of malformed documents must each
// be refused with an ExcelError that names the place of the fault. The first test fixes which cell
// order, styles and sheet names come through; the second runs through its table in one loop, so
// one wrong row does not hide the others.
TEST(ExcelJson, WorkbookSurvivesTheRoundTripWithOrderAndStyles) {
    const Json document = Json::parse(R"({"sheets": [
        {"name": "物品", "cells": [
            {"row": 2, "column": 1, "data": "剑", "style": "居中正文"},
            {"row": 0, "column": 0, "data": "编号", "style": 1},
            {"row": 0, "column": 1, "data": "名称"}]},
        {"name": "Empty"}]})");
    const MyExcel excel = ExcelJson::FromJson(document);
    ASSERT_EQ(excel.SheetCount(), 2u);
    const MyExcel::MySheet& items = *excel.Find_Sheet("物品");
    // The row count is the highest row index plus one: rows 0 and 2 are filled, row 1 is empty,
    // and the count is 3.
    EXPECT_EQ(items.Row_Num(), 3);
    std::vector<MyExcel::MyCell> cells;
    for (const auto& [key, cell] : items.Cells()) cells.push_back(cell);
    // The cells keep the order of the document, not of their positions. Style number 1 becomes
    // 首列标题, and a cell without a style gets 首行标题.
    const std::vector<MyExcel::MyCell> expected = {
        {2, 1, "剑", Style::居中正文}, {0, 0, "编号", Style::首列标题}, {0, 1, "名称", Style::首行标题}};
    EXPECT_EQ(cells, expected);

    const Json back = ExcelJson::ToJson(excel);
    // The style was given as the number 1 but is written as its name.
    EXPECT_EQ(back["sheets"][0]["cells"][1]["style"], "首列标题");
    EXPECT_EQ(back["sheets"][1]["name"], "Empty");
    // The comparison is with `back` and not with `document`, because the first pass already
    // replaces style numbers by names.
    EXPECT_EQ(ExcelJson::ToJson(ExcelJson::FromJson(back)), back);
}

TEST(ExcelJson, BadInputNamesTheField) {
    // Each row holds a document and a fragment of the message expected for it. The column
    // 18446744073709551615 is 2^64 - 1, which fits an unsigned 64-bit integer but no signed one.
    const std::vector<std::pair<const char*, const char*>> table = {
        {R"([])", "the document is not an object"},
        {R"({})", "has no field \"sheets\""},
        {R"({"sheets": {}})", "sheets is not an array"},
        {R"({"sheets": [{"cells": []}]})", "sheets[0] has no field \"name\""},
        {R"({"sheets": [{"name": 3}]})", "sheets[0].name is not a string"},
        {R"({"sheets": [{"name": "a", "cells": [{"column": 0, "data": ""}]}]})",
         "sheets[0].cells[0] has no field \"row\""},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 1.5, "column": 0, "data": ""}]}]})",
         "cells[0].row is not an integer"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": -1, "column": 0, "data": ""}]}]})",
         "cells[0].row is outside"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 0, "column": 18446744073709551615, "data": ""}]}]})",
         "cells[0].column is too large"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 0, "column": 0, "data": 5}]}]})",
         "cells[0].data is not a string"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 0, "column": 0, "data": "", "style": "bold"}]}]})",
         "style names no style"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 0, "column": 0, "data": "", "style": 4}]}]})",
         "style is outside 0..3"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 0, "column": 0, "data": "", "style": true}]}]})",
         "neither a style name nor a number"},
        {R"({"sheets": [{"name": "a", "cells": [{"row": 0, "column": 0, "data": "x"}, {"row": 0, "column": 0, "data": "y"}]}]})",
         "already has data"},
    };
    for (const auto& [text, fragment] : table) {
        try {
            ExcelJson::FromJson(Json::parse(text));
            // Reached only when nothing was thrown. ADD_FAILURE records the failure and lets the
            // loop go on, where FAIL would leave the test.
            ADD_FAILURE() << "accepted " << text;
        } catch (const ExcelError& error) {
            EXPECT_NE(std::string(error.what()).find(fragment), std::string::npos) << error.what();
        }
    }
}

}  // namespace
