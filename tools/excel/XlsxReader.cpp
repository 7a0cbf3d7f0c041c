/*
 * Turns the XML parts of an .xlsx package into sheet entries, shared strings and lists of cells.
 * The constructor follows the package in a fixed order: the package relationships lead to the
 * workbook part, the workbook's relationships lead from each sheet entry to its part, and the
 * shared strings are decoded last. ReadSheet then parses one sheet on each call and looks up text
 * cells in the strings stored by the constructor. Content that breaks the rules checked on the way
 * raises ExcelError, so a caller never gets a partly read sheet.
 */
#include "tools/excel/XlsxReader.h"

#include <charconv>
#include <map>
#include <pugixml.hpp>
#include <string_view>

#include "engine/core/Utf8.h"
#include "tools/excel/ExcelError.h"

namespace Quor::Tools {

// Sections: XML helpers, text decoding, relationships, cell references, XlsxReader.

namespace {

// ---------------------------------------------------------------------------------------------
// XML helpers. Producers may put a namespace prefix on any element ("x:row"), so elements and
// attributes are matched by local name.

std::string_view LocalName(const char* name) {
    std::string_view view(name);
    const auto colon = view.find(':');
    // "x:row" has its colon at 1 and gives "row"; a name without a colon is returned whole. The
    // view points into the string passed in, so it must not outlive the document.
    return colon == std::string_view::npos ? view : view.substr(colon + 1);
}

// Looks at direct children and returns the first match, or a null node. A null node has no
// children, so calls can be chained and looped over without checking each step.
pugi::xml_node Child(pugi::xml_node node, std::string_view localName) {
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element && LocalName(child.name()) == localName) return child;
    }
    return {};
}

// An unprefixed attribute by name, else a prefixed one with that local name.
pugi::xml_attribute Attribute(pugi::xml_node node, std::string_view localName, bool prefixed = false) {
    for (pugi::xml_attribute attribute : node.attributes()) {
        const std::string_view name(attribute.name());
        const bool hasPrefix = name.find(':') != std::string_view::npos;
        // The prefix must match the request exactly: asking for a prefixed "id" finds "r:id" and
        // passes over a plain "id".
        if (hasPrefix == prefixed && LocalName(attribute.name()) == localName) return attribute;
    }
    return {};
}

// All character data directly inside an element (plain text and CDATA sections).
std::string NodeText(pugi::xml_node node) {
    std::string text;
    for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) text += child.value();
    }
    return text;
}

// pugixml parses its own copy of the bytes, so callers may pass the temporary string returned by
// Read. The document must stay alive as long as nodes taken from it are in use. Keeping whitespace
// text also means that indentation shows up as nodes between elements, which is why the loops
// below test the node type.
void ParseXml(pugi::xml_document& document, const std::string& bytes, const std::string& partName,
              const std::string& path) {
    // Whitespace-only text is data in a cell ("<t xml:space="preserve"> </t>"), so it is kept.
    const pugi::xml_parse_result result =
        document.load_buffer(bytes.data(), bytes.size(), pugi::parse_default | pugi::parse_ws_pcdata);
    if (!result) {
        throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:part " + partName + " of '" + path +
                                                         "' is not well-formed XML (" + result.description() +
                                                         " at byte " + std::to_string(result.offset) + ").");
    }
}

pugi::xml_node Root(const pugi::xml_document& document, std::string_view localName) {
    pugi::xml_node root = document.document_element();
    // A root with another name gives a null node, which callers either test or loop over as if it
    // were empty.
    return root && LocalName(root.name()) == localName ? root : pugi::xml_node();
}

// ---------------------------------------------------------------------------------------------
// Text decoding. The format writes characters that XML cannot carry as "_xHHHH_" (UTF-16 units).

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The UTF-16 unit of an escape starting at text[i], or -1.
long EscapeAt(const std::string& text, std::size_t i) {
    // An escape is exactly 7 characters long, so the length test comes first and keeps the fixed
    // offsets inside the text. "_x000D_" gives 13.
    if (i + 7 > text.size() || text[i] != '_' || text[i + 1] != 'x' || text[i + 6] != '_') return -1;
    long unit = 0;
    for (std::size_t k = i + 2; k < i + 6; ++k) {
        const int digit = HexValue(text[k]);
        if (digit < 0) return -1;
        unit = unit * 16 + digit;
    }
    return unit;
}

std::string DecodeEscapes(const std::string& text) {
    if (text.find("_x") == std::string::npos) return text;
    std::string out;
    out.reserve(text.size());
    // One pass from left to right; decoded output is not scanned again. An escaped underscore
    // therefore protects what follows it: "_x005F_x0041_" becomes the plain text "_x0041_", not
    // "A".
    for (std::size_t i = 0; i < text.size();) {
        const long unit = EscapeAt(text, i);
        if (unit < 0) {
            out += text[i++];
            continue;
        }
        unsigned long cp = static_cast<unsigned long>(unit);
        i += 7;
        if (cp >= 0xD800 && cp <= 0xDBFF) {
            // A high surrogate needs a low one in the escape right after it. "_xD83D__xDE00_"
            // gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. If no low surrogate follows, i stays
            // put, so the next characters are handled on their own, and U+FFFD stands in for the
            // lone half.
            const long low = EscapeAt(text, i);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                cp = 0x10000 + ((cp - 0xD800) << 10) + (static_cast<unsigned long>(low) - 0xDC00);
                i += 7;
            } else {
                cp = 0xFFFD;
            }
        } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
            // A low surrogate with no high one before it is no character and cannot be written as
            // UTF-8.
            cp = 0xFFFD;
        }
        engine::utf8::Append(out, static_cast<char32_t>(cp));
    }
    return out;
}

// A string item (<si> or <is>): plain <t>, or rich-text runs <r><t>; phonetic runs are not text.
std::string StringItemText(pugi::xml_node item) {
    std::string text;
    for (pugi::xml_node child : item.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view name = LocalName(child.name());
        if (name == "t") {
            text += NodeText(child);
        } else if (name == "r") {
            if (pugi::xml_node t = Child(child, "t")) text += NodeText(t);
        }
    }
    // Decoding runs once, after the runs have been joined in document order.
    return DecodeEscapes(text);
}

// ---------------------------------------------------------------------------------------------
// Relationships

struct Relationship {
    std::string type;
    std::string target;  // resolved part name, without a leading '/'
    bool external = false;
};

bool EndsWith(std::string_view text, std::string_view suffix) {
    // Relationship types are long URIs whose beginning differs between the transitional and strict
    // forms of the format, so callers compare just the last segment. The size test keeps the
    // subtraction from wrapping.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

std::string FolderOf(const std::string& partName) {
    const auto slash = partName.rfind('/');
    // The trailing slash is kept so that a target can be appended directly: "xl/workbook.xml"
    // gives "xl/", and a part at the top level gives an empty string.
    return slash == std::string::npos ? std::string() : partName.substr(0, slash + 1);
}

// The relationships part that belongs to a part: "xl/workbook.xml" -> "xl/_rels/workbook.xml.rels".
std::string RelsPartOf(const std::string& partName) {
    const std::string folder = FolderOf(partName);
    return folder + "_rels/" + partName.substr(folder.size()) + ".rels";
}

// Resolves a relationship target against the folder of its source part; false when it leaves
// the package.
bool ResolveTarget(const std::string& sourceFolder, const std::string& target, std::string& out) {
    // A leading slash means the target counts from the package root, so the source folder is
    // ignored. Otherwise "xl/" and "worksheets/sheet1.xml" join to "xl/worksheets/sheet1.xml".
    std::string joined = !target.empty() && target[0] == '/' ? target.substr(1) : sourceFolder + target;
    std::vector<std::string> segments;
    std::size_t start = 0;
    while (start <= joined.size()) {
        auto slash = joined.find('/', start);
        if (slash == std::string::npos) slash = joined.size();
        const std::string segment = joined.substr(start, slash - start);
        if (segment == "..") {
            // A ".." with nothing left to remove would climb above the package root. From "xl/",
            // "../a.xml" resolves to "a.xml", but "../../a.xml" is refused.
            if (segments.empty()) return false;
            segments.pop_back();
        } else if (!segment.empty() && segment != ".") {
            segments.push_back(segment);
        }
        start = slash + 1;
    }
    out.clear();
    for (const auto& segment : segments) out += (out.empty() ? "" : "/") + segment;
    // A target that resolves to nothing, such as "." at the root, names no part and counts as a
    // failure too.
    return !out.empty();
}

std::map<std::string, Relationship> ReadRelationships(const XlsxArchive& archive, const std::string& relsPart,
                                                      const std::string& sourceFolder) {
    std::map<std::string, Relationship> relationships;
    // A part without relationships may have no such file, so its absence gives an empty map rather
    // than an error.
    if (!archive.Has(relsPart)) return relationships;
    pugi::xml_document document;
    ParseXml(document, archive.Read(relsPart), relsPart, archive.path());
    for (pugi::xml_node node : Root(document, "Relationships").children()) {
        if (node.type() != pugi::node_element || LocalName(node.name()) != "Relationship") continue;
        Relationship relationship;
        relationship.type = node.attribute("Type").value();
        relationship.external = std::string_view(node.attribute("TargetMode").value()) == "External";
        const std::string target = node.attribute("Target").value();
        if (relationship.external) {
            // An external target points outside the package, so it is kept as written and not
            // resolved as a part name.
            relationship.target = target;
        } else if (!ResolveTarget(sourceFolder, target, relationship.target)) {
            throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:part " + relsPart + " of '" +
                                                             archive.path() + "' has a bad target '" +
                                                             target + "'.");
        }
        // When an Id occurs twice, the later entry replaces the earlier one. An entry without an
        // Id is stored under the empty string.
        relationships[node.attribute("Id").value()] = std::move(relationship);
    }
    return relationships;
}

// ---------------------------------------------------------------------------------------------
// Numbers and cell references

bool ParseIndex(std::string_view text, std::uint64_t& value) {
    if (text.empty()) return false;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits and fit 64 bits, so "-1", " 1" and "12a" all fail. For "12a"
    // value has already been set to 12, so callers must not use it after false.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

// "B3" -> row 2, column 1. False for anything that is not a reference inside the format's limits.
bool ParseCellReference(std::string_view ref, std::int32_t& row, std::int32_t& column) {
    std::size_t i = 0;
    std::int64_t col = 0;
    // Letters are base-26 digits running from 1 to 26. "AB12" gives 1, then 1 * 26 + 2 = 28, so
    // column 27, and row 11. Stopping after four letters keeps col small; a fifth letter stays in
    // the rest and makes ParseIndex fail.
    while (i < ref.size() && i < 4) {
        char c = ref[i];
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c < 'A' || c > 'Z') break;
        col = col * 26 + (c - 'A' + 1);
        ++i;
    }
    // No letters at all means there is no column, so a bare "12" is refused. row and column are
    // written after every check has passed, so a failure leaves them as they were.
    if (i == 0 || col > XlsxReader::kMaxColumns) return false;
    std::uint64_t rowNumber = 0;
    if (!ParseIndex(ref.substr(i), rowNumber) || rowNumber < 1 || rowNumber > XlsxReader::kMaxRows)
        return false;
    row = static_cast<std::int32_t>(rowNumber - 1);
    column = static_cast<std::int32_t>(col - 1);
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// XlsxReader

const char* XlsxCellKindName(XlsxCellKind kind) {
    switch (kind) {
        case XlsxCellKind::Number:
            return "numeric";
        case XlsxCellKind::String:
            return "string";
        case XlsxCellKind::Boolean:
            return "boolean";
        case XlsxCellKind::Formula:
            return "formula";
        case XlsxCellKind::Blank:
            return "blank";
        case XlsxCellKind::Error:
            return "error";
    }
    return "unknown";
}

// The reverse of ParseCellReference. There is no zero digit, so n - 1 is used for both the
// remainder and the division: column 27 starts with n = 28, giving 'B', then n = 1, giving 'A',
// hence "AB". The arithmetic is in 64 bits so that adding 1 cannot overflow.
std::string XlsxReader::CellReference(std::int32_t row, std::int32_t column) {
    std::string letters;
    for (std::int64_t n = static_cast<std::int64_t>(column) + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters + std::to_string(static_cast<std::int64_t>(row) + 1);
}

XlsxReader::XlsxReader(const std::string& path) : archive_(path) {
    const std::string notWorkbook = "<Read> error,reason:'" + path + "' is not an xlsx workbook";

    // The package relationships name the workbook part; packages without them use the usual name.
    std::string workbookPart;
    // The map is sorted by Id, so with several matches the one with the lowest Id is taken,
    // whatever their order in the file.
    for (const auto& [id, relationship] : ReadRelationships(archive_, "_rels/.rels", "")) {
        if (!relationship.external && EndsWith(relationship.type, "/officeDocument")) {
            workbookPart = relationship.target;
            break;
        }
    }
    if (workbookPart.empty()) workbookPart = "xl/workbook.xml";
    if (!archive_.Has(workbookPart)) {
        throw ExcelError(ExcelErrorKind::NotWorkbook, notWorkbook + " (no workbook part).");
    }

    pugi::xml_document workbook;
    ParseXml(workbook, archive_.Read(workbookPart), workbookPart, path);
    const pugi::xml_node workbookRoot = Root(workbook, "workbook");
    if (!workbookRoot) {
        throw ExcelError(ExcelErrorKind::NotWorkbook,
                         notWorkbook + " (part " + workbookPart + " is no workbook).");
    }
    // Targets here are relative to the workbook's own folder, which need not be "xl/".
    const auto relationships = ReadRelationships(archive_, RelsPartOf(workbookPart), FolderOf(workbookPart));

    for (pugi::xml_node node : Child(workbookRoot, "sheets").children()) {
        if (node.type() != pugi::node_element || LocalName(node.name()) != "sheet") continue;
        SheetEntry entry;
        entry.name = node.attribute("name").value();
        // The link to the sheet's part is the prefixed attribute, usually "r:id"; its value is a
        // key into the relationships read above.
        const std::string id = Attribute(node, "id", true).value();
        const auto found = relationships.find(id);
        if (found == relationships.end() || found->second.external) {
            throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:sheet '" + entry.name +
                                                             "' of '" + path +
                                                             "' has no part in the workbook.");
        }
        // Chart and dialog sheets hold no cells of their own.
        if (EndsWith(found->second.type, "/worksheet")) entry.part = found->second.target;
        // Sheets without cells are added too, with an empty part, so that indexes follow the
        // workbook's order. ReadSheet returns no cells for them.
        sheets_.push_back(std::move(entry));
    }

    std::string sharedStringsPart;
    for (const auto& [id, relationship] : relationships) {
        if (!relationship.external && EndsWith(relationship.type, "/sharedStrings")) {
            sharedStringsPart = relationship.target;
        }
    }
    // A workbook without text cells may have no shared strings, so their absence is no error here;
    // a cell that refers to one fails later in ReadSheet.
    if (!sharedStringsPart.empty() && archive_.Has(sharedStringsPart)) {
        pugi::xml_document strings;
        ParseXml(strings, archive_.Read(sharedStringsPart), sharedStringsPart, path);
        for (pugi::xml_node item : Root(strings, "sst").children()) {
            if (item.type() == pugi::node_element && LocalName(item.name()) == "si") {
                // Cells refer to these by position, so an empty item must be stored as well:
                // skipping one would shift every string after it.
                sharedStrings_.push_back(StringItemText(item));
            }
        }
    }
}

std::vector<XlsxCell> XlsxReader::ReadSheet(std::size_t index) const {
    // The index counts sheets from 0 in workbook order; one past the end raises std::out_of_range,
    // not ExcelError.
    const SheetEntry& sheet = sheets_.at(index);
    std::vector<XlsxCell> cells;
    if (sheet.part.empty()) return cells;

    pugi::xml_document document;
    ParseXml(document, archive_.Read(sheet.part), sheet.part, archive_.path());
    const pugi::xml_node root = Root(document, "worksheet");
    if (!root) {
        throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:part " + sheet.part + " of '" +
                                                         archive_.path() + "' is no worksheet.");
    }
    // Always throws, so the code after each call to it can rely on the check that was just made.
    auto fail = [&](const std::string& what) {
        throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:sheet '" + sheet.name + "' of '" +
                                                         archive_.path() + "' " + what + ".");
    };

    // Rows and cells may leave out their position; they then follow the previous one.
    std::int64_t rowIndex = -1;
    for (pugi::xml_node rowNode : Child(root, "sheetData").children()) {
        if (rowNode.type() != pugi::node_element || LocalName(rowNode.name()) != "row") continue;
        if (pugi::xml_attribute r = rowNode.attribute("r")) {
            std::uint64_t number = 0;
            if (!ParseIndex(r.value(), number) || number < 1 || number > kMaxRows) {
                fail("has a bad row number '" + std::string(r.value()) + "'");
            }
            // The file counts rows from 1, the cells from 0. A later row without a number
            // continues from here: after r="5", rowIndex is 4 and the next row gets 5.
            rowIndex = static_cast<std::int64_t>(number) - 1;
        } else {
            ++rowIndex;
        }
        // A numbered row has already passed the limit, so this catches rows that reach it by
        // counting on.
        if (rowIndex >= kMaxRows) fail("has more than " + std::to_string(kMaxRows) + " rows");

        std::int64_t columnIndex = -1;
        for (pugi::xml_node cellNode : rowNode.children()) {
            if (cellNode.type() != pugi::node_element || LocalName(cellNode.name()) != "c") continue;
            XlsxCell cell;
            if (pugi::xml_attribute r = cellNode.attribute("r")) {
                // A cell's own reference sets both its row and its column; the enclosing row
                // element supplies the row just for cells without one.
                if (!ParseCellReference(r.value(), cell.row, cell.column)) {
                    fail("has a bad cell reference '" + std::string(r.value()) + "'");
                }
            } else {
                cell.row = static_cast<std::int32_t>(rowIndex);
                cell.column = static_cast<std::int32_t>(columnIndex + 1);
                if (cell.column >= kMaxColumns)
                    fail("has more than " + std::to_string(kMaxColumns) + " columns");
            }
            // Set for both kinds of cell so that counting goes on from the last one: after "C1"
            // this is 2, and a following cell without a reference gets column 3.
            columnIndex = cell.column;
            const std::string where = "cell " + CellReference(cell.row, cell.column);

            if (pugi::xml_attribute s = cellNode.attribute("s")) {
                std::uint64_t style = 0;
                // The range is checked before the narrowing cast below, which would otherwise turn
                // a larger number into a different, valid-looking style.
                if (!ParseIndex(s.value(), style) || style > 0xFFFFFFFFu) fail("has a bad style on " + where);
                cell.styleIndex = static_cast<std::uint32_t>(style);
            }

            const std::string_view type = cellNode.attribute("t").value();
            const pugi::xml_node formula = Child(cellNode, "f");
            const pugi::xml_node value = Child(cellNode, "v");
            // Tested before the type, because a formula cell's type describes its cached result.
            // The formula's text is kept and that result is ignored.
            if (formula) {
                cell.kind = XlsxCellKind::Formula;
                cell.value = NodeText(formula);
            } else if (type == "e") {
                cell.kind = XlsxCellKind::Error;
                cell.value = NodeText(value);
            } else if (type == "inlineStr") {
                cell.kind = XlsxCellKind::String;
                // Inline text sits in its own element instead of a value element, so this case
                // must come before the test for a cell without a value.
                if (pugi::xml_node is = Child(cellNode, "is")) cell.value = StringItemText(is);
            } else if (!value) {
                // A known type without a value is a blank cell and is still returned, with its
                // position and style. An unknown type is refused here as it is below.
                if (type != "" && type != "n" && type != "s" && type != "b" && type != "str") {
                    fail("has an unknown cell type '" + std::string(type) + "' at " + where);
                }
                cell.kind = XlsxCellKind::Blank;
            } else if (type == "" || type == "n") {
                cell.kind = XlsxCellKind::Number;
                cell.value = NodeText(value);
            } else if (type == "s") {
                std::uint64_t item = 0;
                // The value is a position in the shared strings, so with 3 strings 0 to 2 are
                // accepted. The check also covers text that is not a number.
                if (!ParseIndex(NodeText(value), item) || item >= sharedStrings_.size()) {
                    fail("refers to a missing shared string at " + where);
                }
                cell.kind = XlsxCellKind::String;
                cell.value = sharedStrings_[static_cast<std::size_t>(item)];
            } else if (type == "str") {
                cell.kind = XlsxCellKind::String;
                // This string is stored in the cell itself, so its escapes are decoded here;
                // shared strings were decoded when they were loaded.
                cell.value = DecodeEscapes(NodeText(value));
            } else if (type == "b") {
                cell.kind = XlsxCellKind::Boolean;
                cell.value = NodeText(value);
            } else {
                fail("has an unknown cell type '" + std::string(type) + "' at " + where);
            }
            cells.push_back(std::move(cell));
        }
    }
    return cells;
}

}  // namespace Quor::Tools
