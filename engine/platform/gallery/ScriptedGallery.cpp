/*
 * Stands in for a real gallery in memory: pictures_ maps paths to images, picks_ queues the
 * answers to come, and the call lists record what was asked. State changes during the call and
 * only the callback waits for a later frame, so FileExists sees a save before its `done` has run.
 */
#include "engine/platform/gallery/ScriptedGallery.h"

#include "engine/core/Log.h"
#include "engine/platform/web/MainThread.h"
#include "engine/render/Texture2D.h"

namespace engine::gallery {

// The pointer leads into pictures_, so use it before that entry is replaced or erased.
const PixelBuffer* ScriptedGallery::PictureAt(const std::string& path) const {
    auto it = pictures_.find(path);
    return it == pictures_.end() ? nullptr : &it->second;
}

Permission ScriptedGallery::PickImage(const std::string& title, const std::string& mime, PickCallback done) {
    pickCalls_.push_back({title, mime});
    std::optional<std::string> picked;
    // A pick without permission leaves the queue alone, so the prepared answer is still there for
    // the next one. An empty queue answers with nothing, like a cancelled pick.
    if (permission_ == Permission::Granted && !picks_.empty()) {
        picked = std::move(picks_.front());
        picks_.pop_front();
    }
    MainThread::Post([picked = std::move(picked), done = std::move(done)] {
        if (done) done(picked);
    });
    return permission_;
}

std::shared_ptr<Texture2D> ScriptedGallery::LoadImage(const std::string& path, int maxSize) {
    const PixelBuffer* image = PictureAt(path);
    if (!image || image->empty()) return nullptr;
    return std::make_shared<Texture2D>(ShrinkToFit(*image, maxSize), path);
}

void ScriptedGallery::SaveImageToAlbum(const PixelBuffer& image, const std::string& album,
                                       const std::string& fileName, SaveCallback done) {
    auto path = AlbumFilePath(album, fileName);
    bool ok = path && !savesFail_ && !image.empty();
    if (!path)
        Log::Warning("Gallery: refused to save under an album or file name that is not a plain .png name.");
    // Failed and refused saves are recorded too, with ok false, while pictures_ keeps the picture
    // it had.
    saveCalls_.push_back({album, fileName, ok});
    if (ok) pictures_[*path] = image;
    // `path` is dereferenced only when ok, which already implies that the names were accepted.
    MainThread::Post([ok, path = ok ? *path : std::string(), done = std::move(done)] {
        if (done) done(ok, path);
    });
}

std::optional<std::string> ScriptedGallery::AlbumFilePath(const std::string& album,
                                                          const std::string& fileName) const {
    if (!IsValidAlbumName(album) || !IsValidFileName(fileName)) return std::nullopt;
    // The result is a key into pictures_, not a place on disk: "Trip" and "a.png" give
    // "scripted-gallery/Trip/a.png", which LoadImage finds after a save.
    return "scripted-gallery/" + album + "/" + fileName;
}

bool ScriptedGallery::FileExists(const std::string& album, const std::string& fileName) const {
    auto path = AlbumFilePath(album, fileName);
    return path && pictures_.count(*path) > 0;
}

bool ScriptedGallery::DeleteFile(const std::string& album, const std::string& fileName) {
    auto path = AlbumFilePath(album, fileName);
    return path && pictures_.erase(*path) > 0;
}

}  // namespace engine::gallery
