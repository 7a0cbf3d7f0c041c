// The gallery on a Linux desktop: pictures come from the player's pictures folder, albums live
// under the app's data folder.
//
// There is no system picker here, so a pick takes, in this order: the name given to SetNextPick (tests
// and tools), the first line of the pick file ("<albums folder>/pick.txt", which a player can edit),
// or else the newest picture in the pictures folder. Whatever is named must lie inside the pictures
// folder. Loads accept only files inside the pictures folder or the albums folder; saves write
// "<albums folder>/<album>/<file>" through a temporary file, so a failed save keeps the old picture.
// Folders are resolved at each call, so a changed data folder is followed. Owned by Gallery::Set.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/gallery/Gallery.h"

namespace engine::gallery {

struct LocalGalleryOptions {
    // Empty: $XDG_PICTURES_DIR, the XDG user-dirs file, else ~/Pictures.
    std::string picturesFolder;
    // Empty: "<persistent data folder>/gallery".
    std::string albumsFolder;
};

class LocalGallery final : public Gallery {
  public:
    explicit LocalGallery(LocalGalleryOptions options = {});

    std::string picturesFolder() const;
    std::string albumsFolder() const;
    std::string pickFilePath() const;
    // The next pick returns this file (a name or path inside the pictures folder); empty clears it.
    void SetNextPick(std::string nameOrPath) { nextPick_ = std::move(nameOrPath); }

    const char* name() const override { return "local"; }
    Permission CheckPermission() const override;
    Permission PickImage(const std::string& title, const std::string& mime, PickCallback done) override;
    std::shared_ptr<Texture2D> LoadImage(const std::string& path, int maxSize = -1) override;
    void SaveImageToAlbum(const PixelBuffer& image, const std::string& album, const std::string& fileName,
                          SaveCallback done) override;
    std::optional<std::string> AlbumFilePath(const std::string& album,
                                             const std::string& fileName) const override;
    bool FileExists(const std::string& album, const std::string& fileName) const override;
    bool DeleteFile(const std::string& album, const std::string& fileName) override;

  private:
    std::optional<std::string> ChoosePick(const std::string& mime);

    LocalGalleryOptions options_;
    std::string nextPick_;
};

}  // namespace engine::gallery
