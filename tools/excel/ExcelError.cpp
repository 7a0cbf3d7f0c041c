/*
 * Maps each error kind to a fixed English phrase and builds the exception, handing the message to
 * std::runtime_error and keeping the kind beside it.
 */
#include "tools/excel/ExcelError.h"

namespace Quor::Tools {

const char* ExcelErrorKindName(ExcelErrorKind kind) {
    switch (kind) {
        case ExcelErrorKind::BadPath:
            return "bad path";
        case ExcelErrorKind::FileAccess:
            return "file access";
        case ExcelErrorKind::NotWorkbook:
            return "not a workbook";
        case ExcelErrorKind::BadContent:
            return "bad content";
        case ExcelErrorKind::UnsupportedCell:
            return "unsupported cell";
        case ExcelErrorKind::DuplicateCell:
            return "duplicate cell";
        case ExcelErrorKind::NotImplemented:
            return "not implemented";
        case ExcelErrorKind::WriterFailure:
            return "writer failure";
    }
    // Reached only by a value cast from outside the enumerators, because each enumerator returns
    // inside the switch.
    return "unknown";
}

ExcelError::ExcelError(ExcelErrorKind kind, const std::string& message)
    : std::runtime_error(message), kind_(kind) {}

}  // namespace Quor::Tools
