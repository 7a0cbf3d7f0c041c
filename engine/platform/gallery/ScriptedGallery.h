// A gallery for tests: the test decides the permission and each pick, supplies the pictures that
// loads find, can make saves fail, and reads back what was asked and saved.
//
// Nothing touches the disk: pictures live in memory under their path, and a saved picture gets the
// path "scripted-gallery/<album>/<file>", where later loads find it. Answers arrive on a later frame
// like the real thing, and the same name checks apply. Owned by Gallery::Set or by the test.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/gallery/Gallery.h"

namespace engine::gallery {

class ScriptedGallery final : public Gallery {
  public:
    struct PickCall {
        std::string title;
        std::string mime;
    };
    struct SaveCall {
        std::string album;
        std::string fileName;
        bool succeeded = false;
    };

    // ---- Scripting ----
    void SetPermission(Permission permission) { permission_ = permission; }
    // The answers of the next picks, in order; a pick with nothing queued is a cancel.
    void QueuePick(std::optional<std::string> path) { picks_.push_back(std::move(path)); }
    // A picture that LoadImage finds under `path`.
    void AddPicture(const std::string& path, PixelBuffer image) { pictures_[path] = std::move(image); }
    void SetSavesFail(bool fail) { savesFail_ = fail; }

    // ---- What happened ----
    const std::vector<PickCall>& pickCalls() const { return pickCalls_; }
    const std::vector<SaveCall>& saveCalls() const { return saveCalls_; }
    // The picture stored at `path` (added or saved); null when there is none.
    const PixelBuffer* PictureAt(const std::string& path) const;

    const char* name() const override { return "scripted"; }
    Permission CheckPermission() const override { return permission_; }
    Permission PickImage(const std::string& title, const std::string& mime, PickCallback done) override;
    std::shared_ptr<Texture2D> LoadImage(const std::string& path, int maxSize = -1) override;
    void SaveImageToAlbum(const PixelBuffer& image, const std::string& album, const std::string& fileName,
                          SaveCallback done) override;
    std::optional<std::string> AlbumFilePath(const std::string& album,
                                             const std::string& fileName) const override;
    bool FileExists(const std::string& album, const std::string& fileName) const override;
    bool DeleteFile(const std::string& album, const std::string& fileName) override;

  private:
    Permission permission_ = Permission::Granted;
    std::deque<std::optional<std::string>> picks_;
    std::map<std::string, PixelBuffer> pictures_;
    bool savesFail_ = false;
    std::vector<PickCall> pickCalls_;
    std::vector<SaveCall> saveCalls_;
};

}  // namespace engine::gallery
