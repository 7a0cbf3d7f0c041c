/*
 * Opens a zip archive through minizip and inflates named entries into strings. The constructor
 * sorts failures into file problems and files that are no zip, so a constructed object holds an
 * open handle until its destructor closes it. Has and Read both work by moving that handle's
 * current entry, so calls on one object share state although they are const and must not run at
 * the same time.
 */
#include "tools/excel/XlsxArchive.h"

#include <minizip/unzip.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tools/excel/ExcelError.h"

namespace Quor::Tools {

namespace {

constexpr int kCaseInsensitive = 2;  // minizip's code for case-insensitive name matching

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

}  // namespace

XlsxArchive::XlsxArchive(const std::string& path) : path_(path) {
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec || !std::filesystem::exists(status)) {
        throw ExcelError(ExcelErrorKind::FileAccess,
                         "<Read> error,reason:file " + Quoted(path) + " does not exist.");
    }
    if (std::filesystem::is_directory(status)) {
        throw ExcelError(ExcelErrorKind::FileAccess,
                         "<Read> error,reason:" + Quoted(path) + " is a folder, not a file.");
    }
    // Cleared first so that an error code left by some earlier call is not taken for the reason
    // this open failed.
    errno = 0;
    zip_ = unzOpen64(path.c_str());
    if (zip_ == nullptr) {
        if (errno == EACCES || errno == EPERM) {
            throw ExcelError(ExcelErrorKind::FileAccess, "<Read> error,reason:cannot open " + Quoted(path) +
                                                             ": " + std::strerror(errno) + ".");
        }
        throw ExcelError(ExcelErrorKind::NotWorkbook, "<Read> error,reason:" + Quoted(path) +
                                                          " is not an xlsx workbook (not a zip archive).");
    }
}

XlsxArchive::~XlsxArchive() {
    // Runs just for objects whose constructor finished; when the constructor throws, zip_ is still
    // null or was never set, so there is nothing to close.
    if (zip_ != nullptr) unzClose(static_cast<unzFile>(zip_));
}

bool XlsxArchive::Has(const std::string& partName) const {
    return unzLocateFile(static_cast<unzFile>(zip_), partName.c_str(), kCaseInsensitive) == UNZ_OK;
}

std::string XlsxArchive::Read(const std::string& partName) const {
    auto* zip = static_cast<unzFile>(zip_);
    // Locating also makes the entry current, which unzOpenCurrentFile below depends on. Read does
    // this itself, so calling Has first is optional.
    if (unzLocateFile(zip, partName.c_str(), kCaseInsensitive) != UNZ_OK) {
        throw ExcelError(ExcelErrorKind::NotWorkbook, "<Read> error,reason:" + Quoted(path_) +
                                                          " is not an xlsx workbook (part " + partName +
                                                          " is missing).");
    }
    const std::string damaged =
        "<Read> error,reason:part " + partName + " of " + Quoted(path_) + " is damaged.";
    if (unzOpenCurrentFile(zip) != UNZ_OK) throw ExcelError(ExcelErrorKind::BadContent, damaged);

    // The size recorded in the archive may lie, so the limit is checked against what is inflated.
    std::string data;
    char buffer[64 * 1024];
    int got = 0;
    // A positive result is a byte count, 0 is the end of the entry and a negative value is an
    // error. The limit is tested before appending, so data never grows past kMaxPartSize; a part
    // of exactly that size is accepted.
    while ((got = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0) {
        if (data.size() + static_cast<std::size_t>(got) > kMaxPartSize) {
            unzCloseCurrentFile(zip);
            throw ExcelError(ExcelErrorKind::BadContent, "<Read> error,reason:part " + partName + " of " +
                                                             Quoted(path_) + " is larger than " +
                                                             std::to_string(kMaxPartSize >> 20) + " MiB.");
        }
        data.append(buffer, static_cast<std::size_t>(got));
    }
    // Closing reports a bad checksum once the whole entry has been read.
    const int closed = unzCloseCurrentFile(zip);
    // The entry is closed before this test, so a failed read does not leave it open on the handle
    // for the next call.
    if (got < 0 || closed != UNZ_OK) throw ExcelError(ExcelErrorKind::BadContent, damaged);
    return data;
}

}  // namespace Quor::Tools
