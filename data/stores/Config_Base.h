// Base of the save stores: one file per store in the save folder, written and read through the save-text
// codec.
//
// Each of the five stores (settings, status, inventory, quests, build pages) derives from Config_Base, names
// its file, lists its saved members in Fields (see ConfigJson) and implements Save, Load and InitialDatas.
// The base does the file work: the atomic write of the encoded JSON text, the read into a fresh scratch
// object of the store's class, and the loading protocol with its fall-back to defaults, its toast and the
// copy of an unreadable file kept beside it. ConfigHelper owns the stores for the whole run and hands every
// mark on to the game root's deferred-saving service, which takes each store's file as JSON text
// (SaveSnapshot) and leaves the encoding and the writing to the background writer (SaveFileWriter); a
// direct Save writes on the calling thread. Every read and direct write first waits for the files still with
// the writer, so none of them can land after it or be read half-way. Toasts go to the UI layer through
// DataToUi. Main thread only.
#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/stores/ConfigJson.h"
#include "foundation/game/ConfigSaveHandler.h"
#include "foundation/tools/EncryptHelper.h"

namespace Quor {

class Config_Base {
  public:
    virtual ~Config_Base() = default;

    // The store's file name inside the save folder ("inventory.cfg"); never part of the JSON text.
    virtual std::string FileName() const = 0;
    // Writes the store's file (brings its plain copies up to date, then SerializeObject). File-system errors
    // propagate as std::system_error; the old file is then left as it was.
    virtual void Save() = 0;
    // What Save would write, as the store's file path and JSON text, without writing: Save runs with its
    // SerializeObject caught. The deferred-saving service hands the result to the background writer. Errors
    // of Save (other than the file's) propagate; a Save that writes no file is a std::logic_error.
    ConfigSaveHandler::SaveFile SaveSnapshot();
    // Fills the store from its file, or with its defaults (see LoadFromFile).
    virtual void Load() = 0;

    // Marks the store as changed: hands it to ConfigHelper::AddChanged (the deferred-saving service). Marks
    // made on the scratch object that a file is read into are dropped: that object is never saved.
    void MarkChanged();

    // The save folder: "config" under the engine's persistent data folder, fixed on first use.
    static const std::string& FolderPath();
    // The store's file: FolderPath() joined with FileName().
    std::string FilePath() const;

    // Shows a toast (DataToUi).
    static void ShowToast(const std::string& text);

  protected:
    // Puts the store's default data in place.
    virtual void InitialDatas() = 0;
    // Brings the store back to the state of a freshly made one: lists and dictionaries anew and empty, values
    // as the constructor sets them, and undoes whatever taking values from a file did outside the store. Runs
    // before a file is read and again, after a failed read, before the defaults are applied.
    virtual void ClearDatas() {}

    // Writes `config` (normally *this) as the store's file: encoded compact JSON, written to a temporary file
    // in the save folder, flushed to disk and renamed over the old file, so a crash never leaves a torn save.
    // The folder is created when missing. Inside SaveSnapshot it only keeps the JSON text.
    template <class T>
    void SerializeObject(const T& config) const;

    // Reads the store's file into a new scratch object of class T, once the writer has finished with the
    // files handed to it. False (and no object) when there is no file. Throws when the file cannot be read,
    // decoded or parsed into T.
    template <class T>
    bool DeserializeObject(std::unique_ptr<T>& config) const;

    // The loading protocol shared by the stores' Load:
    //  1. ClearDatas;
    //  2. read the file into a scratch T; no file: InitialDatas, done;
    //  3. apply(scratch) takes the values over into this store by the store's own rules;
    //  4. if 2 or 3 fail in any way: the unreadable file is copied beside itself ("inventory.cfg.bad"), the
    //     failure goes to the log, then ClearDatas and InitialDatas, so the defaults land on a fresh store
    //     and not on partly read data, and only then `failedToast` is shown: a toast that fails is logged and
    //     the store stays loaded with its defaults (a UI layer never installed is a std::logic_error). The
    //     damaged file stays until the store is next written.
    template <class T, class Apply>
    void LoadFromFile(const std::string& failedToast, Apply&& apply);

    // Writes `text` as the whole content of `path` through a temporary file and a rename, on the calling
    // thread, after the writer has finished with the files handed to it.
    static void WriteFileAtomically(const std::string& path, std::string_view text);
    // Reads the whole file; throws std::system_error when it cannot.
    static std::string ReadWholeFile(const std::string& path);

  private:
    bool FileExists() const;
    void HandleLoadFailure(const std::string& failedToast, std::string_view reason);
    // Copies the store's file to the first free of "<file>.bad", "<file>.bad.1" ... "<file>.bad.9" (an
    // identical earlier copy is reused, the last name is overwritten when all are taken). Returns the path
    // kept, or "" when the file could not be copied.
    std::string KeepUnreadableFile() const;

    // Waits for the background writer (a read or a direct write must not overlap a file it still holds).
    static void AwaitWriter();

    bool m_isScratch = false;  // the object a file is read into; never marked, never saved
    std::optional<std::string>* m_snapshot = nullptr;  // set while SaveSnapshot runs Save
};

template <class T>
void Config_Base::SerializeObject(const T& config) const {
    if (m_snapshot != nullptr) {
        *m_snapshot = ConfigJson::Serialize(config);
        return;
    }
    WriteFileAtomically(FilePath(), Tools::EncryptHelper::Encrypt(ConfigJson::Serialize(config)));
}

template <class T>
bool Config_Base::DeserializeObject(std::unique_ptr<T>& config) const {
    config.reset();
    AwaitWriter();
    if (!FileExists()) return false;
    std::string json = Tools::EncryptHelper::Decrypt(ReadWholeFile(FilePath()));
    auto scratch = std::make_unique<T>();
    static_cast<Config_Base&>(*scratch).m_isScratch = true;
    ConfigJson::Populate(json, *scratch);
    config = std::move(scratch);
    return true;
}

template <class T, class Apply>
void Config_Base::LoadFromFile(const std::string& failedToast, Apply&& apply) {
    ClearDatas();
    bool found = false, failed = false;
    std::string reason;
    try {
        std::unique_ptr<T> fromFile;
        found = DeserializeObject(fromFile);
        if (found) apply(*fromFile);
    } catch (const std::exception& e) {
        failed = true;
        reason = e.what();
    } catch (...) {
        failed = true;
        reason = "an error that is not a std::exception";
    }
    if (failed) {
        HandleLoadFailure(failedToast, reason);
    } else if (!found) {
        // No file yet: a first start. Errors of the defaults themselves are designer data faults and go up.
        InitialDatas();
    }
}

}  // namespace Quor
