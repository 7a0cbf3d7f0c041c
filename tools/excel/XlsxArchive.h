// Read access to the parts of an .xlsx package, which is a zip archive of XML files.
//
// XlsxArchive opens the archive with minizip, closes it when destroyed (on every path, errors
// included) and hands out whole parts as bytes. XlsxReader owns one while it reads a workbook.
// Missing files, non-zip files, damaged entries and oversized parts raise ExcelError.
#pragma once

#include <cstddef>
#include <string>

namespace Quor::Tools {

class XlsxArchive {
  public:
    // Opens the file; ExcelError FileAccess when it is missing or unreadable, NotWorkbook when it is
    // not a zip archive.
    explicit XlsxArchive(const std::string& path);
    ~XlsxArchive();
    XlsxArchive(const XlsxArchive&) = delete;
    XlsxArchive& operator=(const XlsxArchive&) = delete;

    // Part names are matched without regard to case, as the package format asks.
    bool Has(const std::string& partName) const;
    // The whole part; ExcelError NotWorkbook when it is missing, BadContent when it is damaged or
    // larger than kMaxPartSize.
    std::string Read(const std::string& partName) const;

    const std::string& path() const { return path_; }

    static constexpr std::size_t kMaxPartSize = std::size_t{256} << 20;

  private:
    std::string path_;
    void* zip_ = nullptr;  // unzFile
};

}  // namespace Quor::Tools
