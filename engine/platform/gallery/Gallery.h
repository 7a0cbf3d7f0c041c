// The device photo gallery as the game sees it: pick a picture, load one, save one into an album.
//
// A phone has a system picker and albums; this layer offers the same few operations with one
// implementation chosen at start (Gallery::Set): LocalGallery on Linux (pictures folder, albums under
// the data folder) and ScriptedGallery for tests. Every asynchronous answer arrives on a later frame
// of the main thread. Album and file names must be plain names (PathGuard::IsPlainName) ending in
// ".png" for files; anything else is refused with a logged warning, never rewritten. The selected
// gallery is owned by this class.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/render/PixelBuffer.h"

namespace engine {
class Texture2D;
}

namespace engine::gallery {

// What the platform says about access to the pictures.
enum class Permission { Denied = 0, Granted = 1, ShouldAsk = 2 };

class Gallery {
  public:
    // The picked file's path, or nothing when the player cancelled or access was refused.
    using PickCallback = std::function<void(const std::optional<std::string>& path)>;
    using LoadCallback = std::function<void(std::shared_ptr<Texture2D> texture)>;
    // (success, path of the saved file; empty on failure)
    using SaveCallback = std::function<void(bool success, const std::string& path)>;

    virtual ~Gallery() = default;
    Gallery(const Gallery&) = delete;
    Gallery& operator=(const Gallery&) = delete;

    virtual const char* name() const = 0;
    virtual Permission CheckPermission() const = 0;
    // Shows the picker with `title`, offering files of the MIME type `mime` ("image/*", "image/png").
    // Returns the permission at once; `done` runs exactly once, on a later frame, also when access
    // is refused (with nothing).
    virtual Permission PickImage(const std::string& title, const std::string& mime, PickCallback done) = 0;
    // Loads a picture into a readable texture (pixels kept on the CPU side). `maxSize` > 0 scales a
    // larger picture down so that neither side exceeds it; -1 keeps the full size. Null on failure.
    virtual std::shared_ptr<Texture2D> LoadImage(const std::string& path, int maxSize = -1) = 0;
    // The same, answered on a later frame.
    void LoadImageAsync(const std::string& path, int maxSize, LoadCallback done);
    // Saves the picture as PNG into `album` under `fileName`, replacing a file of that name only once
    // the new one is complete; `done` runs on a later frame.
    virtual void SaveImageToAlbum(const PixelBuffer& image, const std::string& album,
                                  const std::string& fileName, SaveCallback done) = 0;
    // Saves the CPU-side pixels of a readable texture (a render target has none: the save fails).
    void SaveTextureToAlbum(const Texture2D& texture, const std::string& album, const std::string& fileName,
                            SaveCallback done);
    // The path a file of the album has or would have; nothing for names that are refused.
    virtual std::optional<std::string> AlbumFilePath(const std::string& album,
                                                     const std::string& fileName) const = 0;
    virtual bool FileExists(const std::string& album, const std::string& fileName) const = 0;
    // Deletes a saved file; true when it existed and is gone.
    virtual bool DeleteFile(const std::string& album, const std::string& fileName) = 0;

    // Plain names as described above; the checks every implementation applies.
    static bool IsValidAlbumName(const std::string& album);
    static bool IsValidFileName(const std::string& fileName);

    // The gallery in use (a LocalGallery unless another was installed); nullptr goes back to it.
    static Gallery& Get();
    static void Set(std::unique_ptr<Gallery> gallery);

  protected:
    Gallery() = default;
    // Expires with this gallery: work posted to a later frame checks it before touching the gallery.
    std::weak_ptr<void> lifetime() const { return life_; }
    // Scales a picture down (box average) so that neither side exceeds maxSize (> 0); else a copy.
    static PixelBuffer ShrinkToFit(const PixelBuffer& source, int maxSize);

  private:
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace engine::gallery
