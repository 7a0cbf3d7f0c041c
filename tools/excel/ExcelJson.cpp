/*
 * Converts a workbook to a JSON tree and back. ToJson walks sheets and cells and cannot lose their
 * order, since both levels are arrays. FromJson checks the type of a value before taking it and
 * passes a location such as sheets[0].cells[2] down to the helpers, so that Fail can name the
 * exact spot. The workbook is built in a local object, so a failure hands nothing half-filled to
 * the caller.
 */
#include "tools/excel/ExcelJson.h"

#include <limits>
#include <string>

#include "tools/excel/ExcelError.h"

namespace Quor::Tools {

namespace {

using Json = nlohmann::json;

[[noreturn]] void Fail(const std::string& where, const std::string& what) {
    throw ExcelError(ExcelErrorKind::BadContent, "<FromJson> error,reason:" + where + " " + what + ".");
}

// Checks presence only: a field holding null is found here and then refused by the caller's type
// test. The result refers into the object, which must outlive it.
const Json& Field(const Json& object, const char* name, const std::string& where) {
    auto it = object.find(name);
    if (it == object.end()) Fail(where, std::string("has no field \"") + name + "\"");
    return *it;
}

std::int32_t IndexField(const Json& cell, const char* name, const std::string& where) {
    const Json& value = Field(cell, name, where);
    const std::string at = where + "." + name;
    if (!value.is_number_integer()) Fail(at, "is not an integer");
    // Unsigned values above the signed range are refused too, before any narrowing.
    if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::numeric_limits<std::int32_t>::max()) {
        Fail(at, "is too large");
    }
    const auto number = value.get<std::int64_t>();
    // The upper bound is exclusive: 2147483647 passes the test above and fails here, as does -1,
    // while 2147483646 is accepted.
    if (number < 0 || number >= std::numeric_limits<std::int32_t>::max())
        Fail(at, "is outside 0..2147483646");
    return static_cast<std::int32_t>(number);
}

ExcelStyles::Style StyleField(const Json& cell, const std::string& where) {
    auto it = cell.find("style");
    if (it == cell.end()) return ExcelStyles::Style::首行标题;
    const std::string at = where + ".style";
    if (it->is_string()) {
        if (auto style = ExcelStyles::StyleFromName(it->get<std::string>())) return *style;
        Fail(at, "names no style");
    }
    if (it->is_number_integer()) {
        // An unsigned number beyond the signed 64-bit range turns negative here, so the range test
        // refuses it as well.
        const auto number = it->get<std::int64_t>();
        if (number >= 0 && number < ExcelStyles::kStyleCount) return static_cast<ExcelStyles::Style>(number);
        Fail(at, "is outside 0.." + std::to_string(ExcelStyles::kStyleCount - 1));
    }
    // Null, booleans and fractional numbers end here, and so does 1.0, which JSON holds as a
    // floating-point value.
    Fail(at, "is neither a style name nor a number");
}

}  // namespace

Json ExcelJson::ToJson(const MyExcel& myExcel) {
    // Starts as an explicit array so that a workbook without sheets gives [] and not null, which
    // FromJson would refuse.
    Json sheets = Json::array();
    myExcel.Foreach_Sheet([&](const MyExcel::MySheet& sheet) {
        Json cells = Json::array();
        for (const auto& [key, cell] : sheet.Cells()) {
            Json entry = {{"row", cell.m_row}, {"column", cell.m_column}, {"data", cell.m_data}};
            if (const char* name = ExcelStyles::StyleName(cell.m_style)) {
                entry["style"] = name;
            } else {
                entry["style"] = static_cast<int>(cell.m_style);
            }
            cells.push_back(std::move(entry));
        }
        sheets.push_back({{"name", sheet.SheetName()}, {"cells", std::move(cells)}});
    });
    // Both brace levels matter: the inner pair becomes a key with its value, the outer one the
    // object. A single level would give a two-element array.
    return {{"sheets", std::move(sheets)}};
}

MyExcel ExcelJson::FromJson(const Json& document) {
    if (!document.is_object()) Fail("the document", "is not an object");
    const Json& sheets = Field(document, "sheets", "the document");
    if (!sheets.is_array()) Fail("sheets", "is not an array");
    MyExcel myExcel;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        const std::string where = "sheets[" + std::to_string(s) + "]";
        const Json& sheetJson = sheets[s];
        if (!sheetJson.is_object()) Fail(where, "is not an object");
        const Json& name = Field(sheetJson, "name", where);
        if (!name.is_string()) Fail(where + ".name", "is not a string");
        MyExcel::MySheet& sheet = myExcel.Get_Sheet(name.get<std::string>());
        auto cellsIt = sheetJson.find("cells");
        // A sheet may leave out "cells" and stays empty, but a "cells" of another type, null
        // included, is refused.
        if (cellsIt == sheetJson.end()) continue;
        if (!cellsIt->is_array()) Fail(where + ".cells", "is not an array");
        for (std::size_t c = 0; c < cellsIt->size(); ++c) {
            const std::string at = where + ".cells[" + std::to_string(c) + "]";
            const Json& cellJson = (*cellsIt)[c];
            if (!cellJson.is_object()) Fail(at, "is not an object");
            MyExcel::MyCell cell;
            cell.m_row = IndexField(cellJson, "row", at);
            cell.m_column = IndexField(cellJson, "column", at);
            const Json& data = Field(cellJson, "data", at);
            if (!data.is_string()) Fail(at + ".data", "is not a string");
            cell.m_data = data.get<std::string>();
            cell.m_style = StyleField(cellJson, at);
            sheet.Add_Datas(cell);  // a second cell at a position raises its own error
        }
    }
    return myExcel;
}

}  // namespace Quor::Tools
