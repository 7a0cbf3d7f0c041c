/*
 * Makes the files that the spreadsheet tests read and looks into the ones they write. A ScratchDir
 * owns a temporary folder for as long as it lives, and the paths it hands out go to the file and
 * zip functions. OneSheetWorkbook returns its parts as a plain map, so a test can change or drop a
 * part before WriteZip packs them. FormatOfCell works in the other direction, from a style index
 * through the style part to the font, fill and border it refers to.
 */
#include "tests/tools/excel/TestWorkbooks.h"

#include <minizip/zip.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "tests/support/Scratch.h"

namespace exceltest {

ScratchDir::ScratchDir() {
    const std::string root = quor::test::ScratchRoot().string();
    std::string pattern = root + "/quor-excel-XXXXXX";
    // mkdtemp replaces the X characters in place, so it needs a writable buffer, and one that ends
    // in a null character, which the copied range lacks.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (::mkdtemp(buffer.data()) == nullptr) throw std::runtime_error("mkdtemp failed under " + root);
    path_ = buffer.data();
}

ScratchDir::~ScratchDir() {
    // The error_code overload reports failure without throwing a filesystem error; an exception
    // leaving a destructor would end the test program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void WriteZip(const std::string& path, const Parts& parts) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) throw std::runtime_error("cannot create zip " + path);
    // The map is ordered by name, so "[Content_Types].xml" is written ahead of "_rels/.rels" and
    // the "xl/" parts.
    for (const auto& [name, bytes] : parts) {
        // Open, write and close must follow in this order for each entry; the first step that
        // fails skips the rest.
        if (zipOpenNewFileInZip64(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION, 0) != ZIP_OK ||
            zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK) {
            // The zip handle has no destructor, so it has to be closed before the exception
            // leaves.
            zipClose(zip, nullptr);
            throw std::runtime_error("cannot write zip entry " + name);
        }
    }
    zipClose(zip, nullptr);
}

// Both strings are pasted into the XML unescaped: the caller supplies ready markup and must escape
// special characters in cell texts.
Parts OneSheetWorkbook(const std::string& rowsXml, const std::string& sharedStringItems) {
    const std::string ns = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
    Parts parts;
    parts["[Content_Types].xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\">"
        "<Default Extension=\"xml\" ContentType=\"application/xml\"/></Types>";
    parts["_rels/.rels"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        rel +
        "/officeDocument\" Target=\"xl/workbook.xml\"/>"
        "</Relationships>";
    // The id rId1 is resolved in the workbook's own relationship part, where it means the
    // worksheet. The same id in "_rels/.rels" means the workbook.
    parts["xl/workbook.xml"] =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><workbook xmlns=\"" + ns + "\" xmlns:r=\"" + rel +
        "\">"
        "<sheets><sheet name=\"Sheet1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
    std::string workbookRels =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>"
        "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"" +
        rel + "/worksheet\" Target=\"worksheets/sheet1.xml\"/>";
    // The part and its relationship are added together or not at all, so the package does not
    // point at an absent part.
    if (!sharedStringItems.empty()) {
        workbookRels +=
            "<Relationship Id=\"rId2\" Type=\"" + rel + "/sharedStrings\" Target=\"sharedStrings.xml\"/>";
        parts["xl/sharedStrings.xml"] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><sst xmlns=\"" + ns +
                                        "\">" + sharedStringItems + "</sst>";
    }
    // The list is closed only here because the optional entry has to go inside it.
    parts["xl/_rels/workbook.xml.rels"] = workbookRels + "</Relationships>";
    parts["xl/worksheets/sheet1.xml"] = "<?xml version=\"1.0\" encoding=\"UTF-8\"?><worksheet xmlns=\"" + ns +
                                        "\"><sheetData>" + rowsXml + "</sheetData></worksheet>";
    return parts;
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A file that cannot be opened gives an empty string, not an exception.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// Counts only children with the given name, from zero. With too few of them the result is a null
// node, on which pugixml lookups give further null nodes and empty values, so callers can chain
// without checks.
pugi::xml_node Nth(pugi::xml_node parent, const char* name, std::size_t index) {
    std::size_t i = 0;
    for (pugi::xml_node node : parent.children(name)) {
        if (i++ == index) return node;
    }
    return {};
}

}  // namespace

CellFormat FormatOfCell(const Quor::Tools::XlsxReader& reader, std::uint32_t styleIndex) {
    const std::string bytes = reader.ReadPart("xl/styles.xml");
    pugi::xml_document styles;
    if (!styles.load_buffer(bytes.data(), bytes.size()))
        throw std::runtime_error("styles.xml does not parse");
    const pugi::xml_node sheet = styles.child("styleSheet");
    const pugi::xml_node xf = Nth(sheet.child("cellXfs"), "xf", styleIndex);
    // Without this check a bad index would pass as a format with empty fields.
    if (!xf) throw std::runtime_error("no cell format " + std::to_string(styleIndex));

    CellFormat format;
    const pugi::xml_node alignment = xf.child("alignment");
    format.horizontal = alignment.attribute("horizontal").value();
    format.vertical = alignment.attribute("vertical").value();
    format.wrap = alignment.attribute("wrapText").as_bool();
    // Locked stays true when the protection element is absent, and also when the element is there
    // without the attribute.
    if (pugi::xml_node protection = xf.child("protection")) {
        format.locked = protection.attribute("locked").as_bool(true);
    }
    // The format stores positions in the shared font, fill and border lists. A missing id reads as
    // 0 and so selects the first entry.
    const pugi::xml_node font = Nth(sheet.child("fonts"), "font", xf.attribute("fontId").as_uint());
    format.fontSize = font.child("sz").attribute("val").as_double();
    format.bold = static_cast<bool>(font.child("b"));
    const pugi::xml_node fill =
        Nth(sheet.child("fills"), "fill", xf.attribute("fillId").as_uint()).child("patternFill");
    format.fillPattern = fill.attribute("patternType").value();
    format.fillRgb = fill.child("fgColor").attribute("rgb").value();
    const pugi::xml_node border = Nth(sheet.child("borders"), "border", xf.attribute("borderId").as_uint());
    format.left = border.child("left").attribute("style").value();
    format.right = border.child("right").attribute("style").value();
    format.top = border.child("top").attribute("style").value();
    format.bottom = border.child("bottom").attribute("style").value();
    return format;
}

}  // namespace exceltest
