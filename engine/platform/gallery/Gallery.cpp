/*
 * Holds what the galleries share: the slot with the one in use, the name checks, the down-scaling
 * and two wrappers around the virtual load and save. The wrappers answer through MainThread::Post,
 * so a caller's callback does not run inside the call that asked for it.
 */
#include "engine/platform/gallery/Gallery.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/platform/gallery/LocalGallery.h"
#include "engine/platform/gallery/PathGuard.h"
#include "engine/platform/web/MainThread.h"
#include "engine/render/Texture2D.h"

namespace engine::gallery {
namespace {

// A function-local static is built on first use, so Get and Set work even while other static
// objects are still being set up.
std::unique_ptr<Gallery>& Installed() {
    static std::unique_ptr<Gallery> gallery;
    return gallery;
}

bool EndsWithPng(const std::string& name) {
    // A bare ".png" has nothing before the ending and is refused; the test also keeps the substr
    // start from wrapping below zero.
    if (name.size() <= 4) return false;
    std::string ext = name.substr(name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

}  // namespace

void Gallery::LoadImageAsync(const std::string& path, int maxSize, LoadCallback done) {
    MainThread::Post([this, life = lifetime(), path, maxSize, done = std::move(done)] {
        std::shared_ptr<Texture2D> texture;
        // The gallery may be replaced before this runs, so `this` is used only while the weak
        // pointer lives; otherwise `done` still runs, with a null texture.
        if (!life.expired()) texture = LoadImage(path, maxSize);
        if (done) done(std::move(texture));
    });
}

void Gallery::SaveTextureToAlbum(const Texture2D& texture, const std::string& album,
                                 const std::string& fileName, SaveCallback done) {
    if (texture.image().empty()) {
        Log::Warning("Gallery: the texture has no readable pixels to save.");
        MainThread::Post([done = std::move(done)] {
            if (done) done(false, {});
        });
        return;
    }
    SaveImageToAlbum(texture.image(), album, fileName, std::move(done));
}

bool Gallery::IsValidAlbumName(const std::string& album) {
    return PathGuard::IsPlainName(album);
}

bool Gallery::IsValidFileName(const std::string& fileName) {
    return PathGuard::IsPlainName(fileName) && EndsWithPng(fileName);
}

PixelBuffer Gallery::ShrinkToFit(const PixelBuffer& src, int maxSize) {
    int w = src.width(), h = src.height();
    if (maxSize <= 0 || (w <= maxSize && h <= maxSize)) return src;
    double f = static_cast<double>(maxSize) / std::max(w, h);
    // A 5x1 picture with maxSize 3 gives f = 0.6 and a 3x1 result; without the lower bound of 1
    // the height would become 0.
    int nw = std::max(1, static_cast<int>(w * f)), nh = std::max(1, static_cast<int>(h * f));
    PixelBuffer out(nw, nh);
    for (int y = 0; y < nh; ++y) {
        int y0 = y * h / nh, y1 = std::max(y0 + 1, (y + 1) * h / nh);
        for (int x = 0; x < nw; ++x) {
            // Neighbouring boxes share their edges, so no source column is skipped or counted
            // twice: 5 columns into 3 gives 0-1, 1-3 and 3-5, end excluded.
            int x0 = x * w / nw, x1 = std::max(x0 + 1, (x + 1) * w / nw);
            uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    uint32_t p = src.GetPixel(sx, sy);
                    for (int c = 0; c < 4; ++c) sum[c] += PixelBuffer::Channel(p, c);
                }
            uint32_t n = static_cast<uint32_t>((y1 - y0) * (x1 - x0));
            out.SetPixel(
                x, y,
                PixelBuffer::Pack(static_cast<uint8_t>(sum[0] / n), static_cast<uint8_t>(sum[1] / n),
                                  static_cast<uint8_t>(sum[2] / n), static_cast<uint8_t>(sum[3] / n)));
        }
    }
    return out;
}

Gallery& Gallery::Get() {
    auto& g = Installed();
    if (!g) g = std::make_unique<LocalGallery>();
    return *g;
}

// Destroys the previous gallery, so a reference from an earlier Get must not be kept across this
// call.
void Gallery::Set(std::unique_ptr<Gallery> gallery) {
    Installed() = std::move(gallery);
}

}  // namespace engine::gallery
