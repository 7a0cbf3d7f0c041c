/*
 * Serves picks, loads and saves from real folders. Each operation works out its folder again from
 * the options, the environment or the XDG file, then passes the path through PathGuard before a
 * picture is opened, written or deleted. Picks and saves settle their path during the call and
 * post the answer; the posted work does not use the gallery, so it finishes even if another one is
 * installed meanwhile. Only nextPick_ changes between calls.
 */
#include "engine/platform/gallery/LocalGallery.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/platform/gallery/PathGuard.h"
#include "engine/platform/web/MainThread.h"
#include "engine/render/Texture2D.h"

namespace engine::gallery {
namespace {

namespace fs = std::filesystem;

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r\n");
    if (b == std::string::npos) return {};
    size_t e = s.find_last_not_of(" \t\r\n");
    return s.substr(b, e - b + 1);
}

std::string Home() {
    const char* home = std::getenv("HOME");
    // An unset or empty HOME falls back to the working directory, so the folders built from it
    // stay relative instead of starting at "/".
    return home && *home ? home : ".";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from the user-dirs file, if it has the line.
std::string PicturesFromUserDirs() {
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string file = (config && *config ? std::string(config) : Home() + "/.config") + "/user-dirs.dirs";
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        line = Trim(line);
        const std::string key = "XDG_PICTURES_DIR=";
        // rfind with position 0 is a prefix test, so commented-out lines and other keys are passed
        // over.
        if (line.rfind(key, 0) != 0) continue;
        std::string value = line.substr(key.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
            value = value.substr(1, value.size() - 2);
        // Only a leading $HOME is expanded, as no shell reads this file: with HOME=/home/u,
        // "$HOME/Pics" becomes /home/u/Pics. Other variables stay as written.
        if (value.rfind("$HOME", 0) == 0) value = Home() + value.substr(5);
        // The first matching line decides; an empty value makes picturesFolder go on to its last
        // fallback.
        return value;
    }
    return {};
}

// File extensions a MIME filter lets through; empty when it is not a picture type.
std::vector<std::string> ExtensionsFor(const std::string& mime) {
    std::string m = Lower(Trim(mime));
    if (m.empty() || m == "image/*") return {".png", ".jpg", ".jpeg", ".bmp", ".gif", ".tga", ".webp"};
    if (m == "image/png") return {".png"};
    if (m == "image/jpeg" || m == "image/jpg") return {".jpg", ".jpeg"};
    // The subtype becomes the extension, so "image/bmp" gives ".bmp"; types whose usual extension
    // differs, such as jpeg, need their own case above.
    if (m.rfind("image/", 0) == 0) return {"." + m.substr(6)};
    return {};
}

// Expects `exts` in lower case with the dot, as ExtensionsFor builds them; only the file's side is
// lowered here, so "A.JPG" matches ".jpg".
bool HasExtension(const fs::path& p, const std::vector<std::string>& exts) {
    std::string e = Lower(p.extension().string());
    return std::find(exts.begin(), exts.end(), e) != exts.end();
}

}  // namespace

LocalGallery::LocalGallery(LocalGalleryOptions options) : options_(std::move(options)) {}

// The first non-empty source wins, and an empty environment variable counts as unset.
std::string LocalGallery::picturesFolder() const {
    if (!options_.picturesFolder.empty()) return options_.picturesFolder;
    if (const char* env = std::getenv("XDG_PICTURES_DIR"); env && *env) return env;
    if (std::string fromFile = PicturesFromUserDirs(); !fromFile.empty()) return fromFile;
    return Home() + "/Pictures";
}

std::string LocalGallery::albumsFolder() const {
    if (!options_.albumsFolder.empty()) return options_.albumsFolder;
    return Paths::Join(Paths::persistentDataPath(), "gallery");
}

std::string LocalGallery::pickFilePath() const {
    return Paths::Join(albumsFolder(), "pick.txt");
}

Permission LocalGallery::CheckPermission() const {
    std::error_code ec;
    std::string folder = picturesFolder();
    // Listing a folder needs read permission and reaching the files in it needs execute
    // permission, so both are asked for. A folder that does not exist counts as Granted: the pick
    // then simply finds nothing.
    if (fs::exists(folder, ec) && ::access(folder.c_str(), R_OK | X_OK) != 0) return Permission::Denied;
    return Permission::Granted;
}

// The first source that names a file decides. If that file is refused the pick ends with nothing
// and does not fall through to the next source, so a wrong name is not hidden behind some other
// picture.
std::optional<std::string> LocalGallery::ChoosePick(const std::string& mime) {
    const std::vector<std::string> exts = ExtensionsFor(mime);
    if (exts.empty()) {
        Log::Warning("Gallery: the picker only offers pictures (image/...).");
        return std::nullopt;
    }
    const std::string root = picturesFolder();
    auto accept = [&](const std::string& named) -> std::optional<std::string> {
        auto inside = PathGuard::ResolveInside(root, named);
        std::error_code ec;
        // The inside test comes first because the other two dereference its result.
        if (!inside || !fs::is_regular_file(*inside, ec) || !HasExtension(*inside, exts)) {
            Log::Warning(
                "Gallery: the chosen file is not a picture inside the pictures folder; nothing picked.");
            return std::nullopt;
        }
        return inside;
    };
    // exchange empties nextPick_ before the check, so a name serves one pick even when it is
    // refused.
    if (!nextPick_.empty()) return accept(std::exchange(nextPick_, {}));
    {
        std::ifstream in(pickFilePath());
        std::string line;
        // The pick file is left as it is, so its first line answers later picks too; a missing
        // file or a blank first line leads on to the newest picture.
        if (in && std::getline(in, line) && !Trim(line).empty()) return accept(Trim(line));
    }
    // The newest picture directly in the pictures folder.
    std::error_code ec;
    std::optional<fs::path> best;
    fs::file_time_type bestTime{};
    // The error_code forms do not throw: a folder that is missing or cannot be opened sets ec, the
    // loop body is not entered and nothing is picked. Subfolders are not searched.
    for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || !HasExtension(it->path(), exts)) continue;
        auto t = it->last_write_time(ec);
        if (ec) continue;
        // Directory order is unspecified, so equal times are settled by the smaller path: of a.png
        // and b.png written at the same time, a.png is picked.
        if (!best || t > bestTime || (t == bestTime && it->path() < *best)) {
            best = it->path();
            bestTime = t;
        }
    }
    if (!best) return std::nullopt;
    return PathGuard::ResolveInside(root, best->string());
}

Permission LocalGallery::PickImage(const std::string& title, const std::string& mime, PickCallback done) {
    (void)title;  // no dialog to show it in
    Permission permission = CheckPermission();
    std::optional<std::string> picked;
    // A refused permission leaves `picked` empty and nextPick_ unused, so the name waits for a
    // later pick.
    if (permission == Permission::Granted) picked = ChoosePick(mime);
    MainThread::Post([picked = std::move(picked), done = std::move(done)] {
        if (done) done(picked);
    });
    return permission;
}

std::shared_ptr<Texture2D> LocalGallery::LoadImage(const std::string& path, int maxSize) {
    auto inside = PathGuard::ResolveInside(picturesFolder(), path);
    // ResolveInside does not need the file to exist, so a relative name that stays inside the
    // pictures folder is not tried among the albums. Album files are best given by the full path
    // from AlbumFilePath.
    if (!inside) inside = PathGuard::ResolveInside(albumsFolder(), path);
    if (!inside) {
        Log::Warning("Gallery: refused to load a file outside the pictures and album folders.");
        return nullptr;
    }
    std::error_code ec;
    if (!fs::is_regular_file(*inside, ec)) {
        Log::Warning("Gallery: no picture at the given path.");
        return nullptr;
    }
    std::string error;
    PixelBuffer image = PixelBuffer::Load(*inside, &error);
    if (image.empty()) {
        Log::Warning("Gallery: the picture could not be decoded: " + error);
        return nullptr;
    }
    // Shrinking happens after the decode, so maxSize limits the texture but not the memory used
    // while decoding.
    return std::make_shared<Texture2D>(ShrinkToFit(image, maxSize), fs::path(*inside).filename().string());
}

void LocalGallery::SaveImageToAlbum(const PixelBuffer& image, const std::string& album,
                                    const std::string& fileName, SaveCallback done) {
    // The path is fixed now, so a change of the data folder before the later frame does not move
    // this save.
    auto target = AlbumFilePath(album, fileName);
    if (!target)
        Log::Warning("Gallery: refused to save under an album or file name that is not a plain .png name.");
    // The write happens on the later frame too, like a platform saver that works in the background.
    MainThread::Post([target, image, done = std::move(done)] {
        bool ok = false;
        if (target) {
            std::string error;
            if (!Paths::CreateDirectories(fs::path(*target).parent_path().string()))
                Log::Warning("Gallery: the album folder could not be made.");
            else if (!(ok = image.SavePNG(*target, &error)))
                Log::Warning("Gallery: " + error);
        }
        if (done) done(ok, ok ? *target : std::string());
    });
}

std::optional<std::string> LocalGallery::AlbumFilePath(const std::string& album,
                                                       const std::string& fileName) const {
    if (!IsValidAlbumName(album) || !IsValidFileName(fileName)) return std::nullopt;
    // Plain names cannot climb out of the folder by themselves, but an album folder may be a
    // symbolic link; resolving it refuses one that leads outside.
    return PathGuard::ResolveInside(albumsFolder(), album + "/" + fileName);
}

bool LocalGallery::FileExists(const std::string& album, const std::string& fileName) const {
    auto path = AlbumFilePath(album, fileName);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

bool LocalGallery::DeleteFile(const std::string& album, const std::string& fileName) {
    auto path = AlbumFilePath(album, fileName);
    std::error_code ec;
    // fs::remove would also delete an empty directory, so the path must be a regular file first.
    return path && fs::is_regular_file(*path, ec) && fs::remove(*path, ec);
}

}  // namespace engine::gallery
