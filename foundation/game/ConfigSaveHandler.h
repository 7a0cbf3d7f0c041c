// The deferred-saving service, which writes the changed save stores shortly after a change (never
// mid-battle), and the background writer that does the file work off the main thread.
//
// ConfigSaveHandler: one instance, owned by `GameManager` and made on first access; its constructor
// subscribes it to the global tick for good. Stores marked changed wait in an ordered set (each at most
// once); once more than 0.5 s of unscaled time has gathered outside battles, every waiting store is saved in
// the order it was marked. The stores themselves belong to the save layer above this library: the handler
// sees each one only as an identity and the operation that saves it. A store that can give its file as a
// JSON text (`SaveSnapshot()`) is only encoded on the main thread; SaveFileWriter writes it. Main thread
// only.
//
// SaveFileWriter: one thread for the whole run, started by the first file handed over. It turns each JSON
// text into save text (EncryptHelper) and writes it atomically: a temporary file beside the target, flushed
// to disk, renamed over it, the folder flushed, so a kill at any moment leaves the old or the new content.
// Files are written in the order they were handed over; a newer text for a file that is still waiting
// replaces the waiting one, and one for a file being written waits behind it, so the last text handed over
// is always the one that stays. What became of each file is told back on the main thread (Poll, Flush).
#pragma once

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Quor {

class SaveFileWriter {
  public:
    // Told on the main thread what became of a file handed over: "" once it is on disk, else why not.
    using Done = std::function<void(const std::string& error)>;

    SaveFileWriter() = delete;

    // Hands over the whole content of the save file `path` as JSON text; `done` (may be empty) is told the
    // outcome. Never waits for the disk.
    static void Submit(std::string path, std::string json, Done done);
    // Tells the outcome of every write finished so far; never waits.
    static void Poll();
    // Waits until every file handed over is written or has failed, then tells their outcomes. The game root
    // calls it when the application is paused (and so when the game quits), loading a store calls it before
    // reading, and tests call it before looking at the files.
    static void Flush();
    // Files handed over whose outcome has not been told yet.
    static std::size_t Pending();

    // Writes `bytes` as the whole content of `path` on the calling thread (after the same steps as the
    // writer): creates the folder when missing; throws std::system_error and leaves the old file as it was
    // when any step fails.
    static void WriteAtomically(const std::string& path, std::string_view bytes);
};

class ConfigSaveHandler {
  public:
    // Unscaled seconds of gathered time after which the waiting stores are written (strictly more than this).
    static constexpr float kSaveDelay = 0.5f;

    // A store's file as the main thread encodes it for the background writer.
    struct SaveFile {
        std::string path;
        std::string json;
    };

    // Subscribes the deferred-saving rule to `GameManager::EventHandler()._onTick_update_global`; needs an
    // awake game root (std::logic_error otherwise).
    ConfigSaveHandler();
    // Waits for the files it handed over (FinishWrites), so no outcome is told to a handler that is gone.
    virtual ~ConfigSaveHandler();
    ConfigSaveHandler(const ConfigSaveHandler&) = delete;
    ConfigSaveHandler& operator=(const ConfigSaveHandler&) = delete;

    // Marks a store as changed; a store already waiting keeps its place. A store with `SaveSnapshot()`
    // (returning a SaveFile) is written by the background writer, any other through its Save().
    template <class Store>
    void AddChanged(Store& store) {
        if constexpr (requires {
                          { store.SaveSnapshot() } -> std::same_as<SaveFile>;
                      }) {
            AddChangedFile(static_cast<const void*>(&store), [&store] { return store.SaveSnapshot(); });
        } else {
            AddChanged(static_cast<const void*>(&store), [&store] { store.Save(); });
        }
    }
    // The same with the store's identity and its write operation given apart; `save` writes on the main
    // thread. The store must outlive its mark.
    void AddChanged(const void* store, std::function<void()> save);
    // The same for a store written by the background writer: `snapshot` encodes it on the main thread.
    void AddChangedFile(const void* store, std::function<SaveFile()> snapshot);

    // Saves every waiting store now, in the order they were marked, resets the gathered time, and hands the
    // files to the background writer without waiting for them (the deferred tick, and the battle's win,
    // which saves at once even though a battle is running). A store that cannot be encoded is logged and
    // stays marked (in its place), to be saved again after another 0.5 s; the others are still saved. A file
    // the writer cannot write is logged when its outcome comes back and its store is marked again, with the
    // same retry.
    void SaveAllInBackground();
    // SaveAllInBackground, then FinishWrites: when it returns, every waiting store is on disk or marked
    // again. The game root calls it when the application is paused outside a battle.
    virtual void SaveAllImmediately();
    // Waits until every file handed to the writer is on disk or has failed, and takes the outcomes back
    // (SaveFileWriter::Flush). The game root calls it whenever the application is paused: a phone may end
    // a paused game, and leaving the game counts as a pause.
    void FinishWrites();

    // Marked: waiting to be saved (a store whose file is with the writer is not, until its write fails).
    bool IsChanged(const void* store) const;
    int ChangedCount() const { return static_cast<int>(m_hash_changedConfig.size()); }
    // Unscaled seconds gathered since the last write.
    float timer() const { return m_timer; }

  private:
    struct Changed {
        const void* store;
        std::function<void()> save;          // a store written on the main thread
        std::function<SaveFile()> snapshot;  // a store written by the background writer
    };

    void Mark(Changed changed);
    // The global-tick listener: takes back the writer's outcomes; then, outside battles and with something
    // waiting, gathers the unscaled frame time and saves once it exceeds the delay. A battle keeps the
    // gathered time for afterwards.
    void OnTick();
    // A file of `changed` came back from the writer.
    void OnWritten(const Changed& changed, const std::string& error);

    std::vector<Changed> m_hash_changedConfig;  // a set by identity that keeps the order of marking
    float m_timer = 0;
};

}  // namespace Quor
