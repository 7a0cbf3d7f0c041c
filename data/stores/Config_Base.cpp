#include "data/stores/Config_Base.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "data/seams/DataToUi.h"
#include "data/stores/ConfigHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Quor {
namespace {

[[noreturn]] void ThrowIo(int error, const std::string& what, const std::string& path) {
    throw std::system_error(error, std::generic_category(), "<Config_Base> error,reason:" + what + " " + path);
}

// Closes the descriptor and removes the half-written temporary file, keeping the first error.
[[noreturn]] void AbandonTemp(int fd, const std::string& temp, const std::string& what) {
    int error = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    ThrowIo(error, what, temp);
}

}  // namespace

void Config_Base::MarkChanged() {
    if (m_isScratch) return;
    ConfigHelper::AddChanged(*this);
}

const std::string& Config_Base::FolderPath() {
    static const std::string folder = engine::Paths::Join(engine::Paths::persistentDataPath(), "config");
    return folder;
}

std::string Config_Base::FilePath() const { return engine::Paths::Join(FolderPath(), FileName()); }

void Config_Base::ShowToast(const std::string& text) {
    DataToUi::Get().ShowToast(text);
}

void Config_Base::WriteFileAtomically(const std::string& path, std::string_view text) {
    std::filesystem::path folder = std::filesystem::path(path).parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        if (ec) ThrowIo(ec.value(), "cannot create the folder", folder.string());
    }

    // A fresh temporary file beside the target: whatever an interrupted earlier write left there goes first.
    std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) ThrowIo(errno, "cannot create", temp);
    std::size_t done = 0;
    while (done < text.size()) {
        ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            AbandonTemp(fd, temp, "cannot write");
        }
        done += static_cast<std::size_t>(n);
    }
    if (::fsync(fd) != 0) AbandonTemp(fd, temp, "cannot flush");
    if (::close(fd) != 0) AbandonTemp(-1, temp, "cannot close");
    if (::rename(temp.c_str(), path.c_str()) != 0) AbandonTemp(-1, temp, "cannot rename over " + path + " from");

    // The rename is durable once the folder's entry is on disk too.
    std::string folderText = folder.empty() ? "." : folder.string();
    int dir = ::open(folderText.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

std::string Config_Base::ReadWholeFile(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowIo(errno, "cannot open", path);
    std::string content;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            int error = errno;
            ::close(fd);
            ThrowIo(error, "cannot read", path);
        }
        content.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return content;
}

bool Config_Base::FileExists() const {
    std::error_code ec;
    auto status = std::filesystem::status(FilePath(), ec);
    // Only a plain "not there" counts as missing; any other trouble shows up when the file is read.
    if (ec) return ec != std::errc::no_such_file_or_directory;
    return std::filesystem::exists(status);
}

void Config_Base::HandleLoadFailure(const std::string& failedToast, std::string_view reason) {
    std::string kept = KeepUnreadableFile();
    std::string message = "<Load> " + FileName() + " could not be read: " + std::string(reason);
    message += kept.empty() ? " No copy of it could be kept." : " A copy is kept as " + kept + ".";
    engine::Log::Warning(message);
    ShowToast(failedToast);
    ClearDatas();
    InitialDatas();
}

std::string Config_Base::KeepUnreadableFile() const {
    constexpr int kCopies = 10;
    std::string source = FilePath();
    std::string content;
    try {
        content = ReadWholeFile(source);
        std::string target;
        for (int i = 0; i < kCopies; ++i) {
            target = source + ".bad" + (i == 0 ? std::string() : "." + std::to_string(i));
            std::error_code ec;
            if (!std::filesystem::exists(target, ec)) break;
            try {
                if (ReadWholeFile(target) == content) return target;
            } catch (const std::exception&) {
                // An unreadable earlier copy: try the next name.
            }
        }
        WriteFileAtomically(target, content);
        return target;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("<Load> no copy of an unreadable save file: ") + e.what());
        return {};
    }
}

}  // namespace Quor
