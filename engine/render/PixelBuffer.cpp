/*
 * Moves pictures between encoded files or memory and a tightly packed RGBA pixel vector, with
 * SDL_image doing the coding. Both loaders end in FromSurface, which copies the pixels, so the SDL
 * surface can be freed straight afterwards. Failures come back as an empty buffer or false, with a
 * message stored when the caller passed an error string.
 */
#include "engine/render/PixelBuffer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

namespace {

void SetError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Copies any SDL surface into an RGBA image, converting the pixel format when needed (palettes and
// colour keys become alpha on the way).
PixelBuffer FromSurface(SDL_Surface* surface, std::string* error) {
    SDL_Surface* rgba = surface;
    // In this format red sits in the low byte of the 32-bit value and alpha in the high byte, the
    // layout that Pack and Channel use.
    if (surface->format->format != SDL_PIXELFORMAT_ABGR8888) {
        rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0);
        if (!rgba) {
            SetError(error, std::string("cannot convert the picture to RGBA: ") + SDL_GetError());
            return {};
        }
    }
    PixelBuffer image(rgba->w, rgba->h);
    if (!image.empty()) {
        bool locked = SDL_MUSTLOCK(rgba) && SDL_LockSurface(rgba) == 0;
        const auto* src = static_cast<const uint8_t*>(rgba->pixels);
        const size_t rowBytes = static_cast<size_t>(rgba->w) * 4;
        // Rows are copied one at a time because a surface's pitch may exceed width * 4, while the
        // vector has no padding between rows.
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(image.data() + static_cast<size_t>(y) * rgba->w,
                        src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
        if (locked) SDL_UnlockSurface(rgba);
    }
    // Just the converted copy is freed here; the surface passed in still belongs to the caller.
    if (rgba != surface) SDL_FreeSurface(rgba);
    return image;
}

}  // namespace

PixelBuffer::PixelBuffer(int width, int height, uint32_t fill) {
    // Returning early leaves both sizes at 0 and no pixels, so empty() holds.
    if (width <= 0 || height <= 0) return;
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}

Color PixelBuffer::GetColor(int x, int y) const {
    // The bounds test comes first because GetPixel asserts on coordinates outside the picture.
    if (!Contains(x, y)) return Color::clear();
    uint32_t p = GetPixel(x, y);
    return Color::FromBytes(Channel(p, 0), Channel(p, 1), Channel(p, 2), Channel(p, 3));
}

bool PixelBuffer::IsOpaque() const {
    return std::all_of(pixels_.begin(), pixels_.end(), [](uint32_t p) { return (p >> 24) == 0xFFu; });
}

PixelBuffer PixelBuffer::Load(const std::string& path, std::string* error) {
    SDL_Surface* surface = IMG_Load(path.c_str());
    if (!surface) {
        SetError(error, "cannot read picture '" + path + "': " + IMG_GetError());
        return {};
    }
    PixelBuffer image = FromSurface(surface, error);
    SDL_FreeSurface(surface);
    return image;
}

PixelBuffer PixelBuffer::LoadFromMemory(const void* data, size_t size, std::string* error) {
    if (!data || size == 0) {
        SetError(error, "cannot read picture: no data");
        return {};
    }
    // SDL_RWFromConstMem takes the size as an int, so a larger size must be turned away before the
    // cast below.
    if (size > static_cast<size_t>(INT_MAX)) {
        SetError(error, "cannot read picture: more than 2 GB of data");
        return {};
    }
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) {
        SetError(error, std::string("cannot read picture: ") + SDL_GetError());
        return {};
    }
    // The 1 makes SDL_image close rw itself, on failure as well, so no path below may close it
    // again.
    SDL_Surface* surface = IMG_Load_RW(rw, 1);
    if (!surface) {
        SetError(error, std::string("cannot read picture: ") + IMG_GetError());
        return {};
    }
    PixelBuffer image = FromSurface(surface, error);
    SDL_FreeSurface(surface);
    return image;
}

bool PixelBuffer::SavePNG(const std::string& path, std::string* error) const {
    if (empty()) {
        SetError(error, "cannot save '" + path + "': the picture is empty");
        return false;
    }
    // SDL only reads the pixels here; the surface never writes through the pointer.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<uint32_t*>(pixels_.data()), width_, height_, 32, width_ * 4, SDL_PIXELFORMAT_ABGR8888);
    if (!surface) {
        SetError(error, "cannot save '" + path + "': " + SDL_GetError());
        return false;
    }
    // The temporary file sits beside the final one, so the rename normally stays within one file
    // system and replaces an existing picture in one step.
    const std::string temp = path + ".part";
    int rc = IMG_SavePNG(surface, temp.c_str());
    // The surface merely borrows pixels_, so freeing it leaves the buffer's data alone.
    SDL_FreeSurface(surface);
    std::error_code ec;
    if (rc != 0) {
        SetError(error, "cannot save '" + path + "': " + IMG_GetError());
        std::filesystem::remove(temp, ec);
        return false;
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        SetError(error, "cannot save '" + path + "': " + ec.message());
        // This call overwrites ec, so the rename's message has to be taken before it.
        std::filesystem::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine
