// The error raised by the spreadsheet tool when a path, a file or a workbook cannot be handled.
//
// Every refusal of the tool (a bad path, a file that is not a workbook, a cell that cannot be
// imported, a second cell at a taken position, a style without a definition) is reported with an
// ExcelError whose message names the operation and the reason, and whose kind lets callers and tests
// tell the cases apart without parsing text. The tool never reports these through return codes.
#pragma once

#include <stdexcept>
#include <string>

namespace Quor::Tools {

enum class ExcelErrorKind {
    BadPath,          // empty path, path without ".xlsx", or a value the call refuses
    FileAccess,       // the file is missing or cannot be opened, created or replaced
    NotWorkbook,      // the file is not a zip archive or lacks the parts of a workbook
    BadContent,       // a workbook part is malformed, or a model value cannot be stored
    UnsupportedCell,  // a cell kind that the import refuses (formula, error)
    DuplicateCell,    // a second cell at a position that already holds one
    NotImplemented,   // a cell style without a definition
    WriterFailure,    // the spreadsheet writer library reported an error
};

// Short English name of the kind ("bad path", "not a workbook", ...), for messages and logs.
const char* ExcelErrorKindName(ExcelErrorKind kind);

class ExcelError : public std::runtime_error {
  public:
    ExcelError(ExcelErrorKind kind, const std::string& message);

    ExcelErrorKind kind() const { return kind_; }

  private:
    ExcelErrorKind kind_;
};

}  // namespace Quor::Tools
