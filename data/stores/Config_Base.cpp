/*
 * Moves a store between memory and its file and recovers when the file is unusable. SaveSnapshot
 * redirects the store's own Save into a string by way of m_snapshot, while a direct Save ends in
 * WriteFileAtomically. On a failed load HandleLoadFailure copies the damaged file, resets the
 * store to its defaults and then tells the player. Reads and direct writes wait for the background
 * writer first.
 */
#include "data/stores/Config_Base.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "data/seams/DataToUi.h"
#include "data/stores/ConfigHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace Quor {
namespace {

// The error code is a parameter, not read from errno here, so a caller can close its descriptor
// before throwing.
[[noreturn]] void ThrowIo(int error, const std::string& what, const std::string& path) {
    throw std::system_error(error, std::generic_category(),
                            "<Config_Base> error,reason:" + what + " " + path);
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

std::string Config_Base::FilePath() const {
    return engine::Paths::Join(FolderPath(), FileName());
}

void Config_Base::ShowToast(const std::string& text) {
    DataToUi::Get().ShowToast(text);
}

ConfigSaveHandler::SaveFile Config_Base::SaveSnapshot() {
    std::optional<std::string> json;
    // The destructor clears m_snapshot when Save throws as well. A pointer left behind would refer
    // to a dead local, and the next direct Save would write there instead of to the file.
    struct Catching {
        std::optional<std::string>*& slot;
        ~Catching() { slot = nullptr; }
    } catching{m_snapshot};
    m_snapshot = &json;
    Save();
    // The string is set by SerializeObject alone, so an empty optional means that Save returned
    // without calling it.
    if (!json) throw std::logic_error("<Config_Base> " + FileName() + ": its Save wrote no file");
    return {FilePath(), std::move(*json)};
}

void Config_Base::AwaitWriter() {
    SaveFileWriter::Flush();
}

void Config_Base::WriteFileAtomically(const std::string& path, std::string_view text) {
    AwaitWriter();
    SaveFileWriter::WriteAtomically(path, text);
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
            // A signal interrupted the read before it delivered data; the same read is simply
            // tried again.
            if (errno == EINTR) continue;
            // Kept before close, which may overwrite errno.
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
    // The copy comes first: the defaults applied below can mark the store as changed, and its next
    // save replaces the damaged file.
    std::string kept = KeepUnreadableFile();
    std::string message = "<Load> " + FileName() + " could not be read: " + std::string(reason);
    message += kept.empty() ? " No copy of it could be kept." : " A copy is kept as " + kept + ".";
    engine::Log::Warning(message);
    // The store is whole again before anything else runs: the toast reaches the UI layer, which may fail
    // (a broken floating-text template), and the stores after this one must still load. A UI layer that was
    // never installed is a wiring fault and goes up.
    ClearDatas();
    InitialDatas();
    DataToUi& ui = DataToUi::Get();
    try {
        ui.ShowToast(failedToast);
    } catch (const std::exception& e) {
        engine::Log::Error("<Load> the toast about " + FileName() + " could not be shown: " + e.what());
    } catch (...) {
        engine::Log::Error("<Load> the toast about " + FileName() + " could not be shown");
    }
}

std::string Config_Base::KeepUnreadableFile() const {
    constexpr int kCopies = 10;
    std::string source = FilePath();
    std::string content;
    try {
        content = ReadWholeFile(source);
        // Declared outside the loop because the name it holds at the end is the one written: the
        // first free name, or ".bad.9" when the loop runs out.
        std::string target;
        for (int i = 0; i < kCopies; ++i) {
            target = source + ".bad" + (i == 0 ? std::string() : "." + std::to_string(i));
            std::error_code ec;
            if (!std::filesystem::exists(target, ec)) break;
            try {
                // A file that fails in the same way at every start therefore yields one copy and
                // doesn't use up the ten names.
                if (ReadWholeFile(target) == content) return target;
            } catch (const std::exception&) {
                // An unreadable earlier copy: try the next name.
            }
        }
        WriteFileAtomically(target, content);
        return target;
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("<Load> no copy of an unreadable save file: ") + e.what());
        // A failed copy must not stop the fall-back to defaults; the empty path only changes the
        // wording of the caller's log message.
        return {};
    }
}

}  // namespace Quor
