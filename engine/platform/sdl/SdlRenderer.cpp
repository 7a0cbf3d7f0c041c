#include "engine/platform/sdl/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/PixelBuffer.h"

namespace engine {

namespace {

// Largest pixel read we accept (8192 x 8192): a bigger rectangle is a mistake, not a picture.
constexpr int64_t kMaxReadPixels = int64_t{8192} * 8192;
constexpr int kMaxComplaints = 20;

uint8_t ToByte(float v) {
    return static_cast<uint8_t>(std::lround(mathf::Clamp01(v) * 255.f));
}

SDL_BlendMode ToSdl(BlendMode mode) {
    switch (mode) {
        case BlendMode::Alpha:
            return SDL_BLENDMODE_BLEND;
        case BlendMode::Additive:
            return SDL_BLENDMODE_ADD;
        case BlendMode::Multiply:
            return SDL_BLENDMODE_MUL;
        case BlendMode::None:
            return SDL_BLENDMODE_NONE;
    }
    return SDL_BLENDMODE_BLEND;
}

bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

// Alpha blending of a source with full alpha gives the source itself, so such a draw is a plain copy.
// Copying skips reading the destination, which is most of the cost of a large picture in software.
BlendMode Effective(BlendMode blend, bool opaqueSource) {
    return blend == BlendMode::Alpha && opaqueSource ? BlendMode::None : blend;
}

// Whether a pixel rectangle (positive size) covers the whole of a target of `size`. Edges on or beyond
// the target's edges are enough both for renderers that sample at pixel centres and for the software
// renderer, which cuts the corner and the size to whole pixels towards zero separately: a corner at or
// before 0 moves up to it, and the size loses less than the corner gained.
bool Covers(const Rect& r, Vector2Int size) {
    return r.x <= 0 && r.y <= 0 && r.x + r.width >= static_cast<float>(size.x) &&
           r.y + r.height >= static_cast<float>(size.y);
}

// Cuts a scaled, unturned copy down to the part that can show. A copy of `src` (texels) to `dst` (output
// pixels, positive size, `flipX`/`flipY` mirroring the picture in it) keeps the texels whose pixels meet
// `visible`, plus one texel on each side so that filtering at the visible edges reads the same
// neighbours. Returns false when nothing of the copy can show.
//
// SDL's software renderer scales a copy that reaches past the output into a temporary picture of the
// whole destination before copying the visible part: a map tile some times the screen's size meant
// tens of megabytes made, cleared and filled in every frame. A cut copy starts its scaling at a whole
// texel of its own, so its filtered colours can differ from the whole copy's by a step of rounding;
// only copies larger than the whole output, where that work is out of all proportion, are cut.
bool CutToVisible(SDL_Rect& src, SDL_FRect& dst, bool flipX, bool flipY, const SDL_Rect& visible) {
    const float vx0 = std::max(dst.x, static_cast<float>(visible.x));
    const float vy0 = std::max(dst.y, static_cast<float>(visible.y));
    const float vx1 = std::min(dst.x + dst.w, static_cast<float>(visible.x + visible.w));
    const float vy1 = std::min(dst.y + dst.h, static_cast<float>(visible.y + visible.h));
    if (vx1 <= vx0 || vy1 <= vy0) return false;
    // One axis: the visible span [v0, v1) of a destination span [d0, d0 + dl) showing texels
    // [s0, s0 + sl), mirrored when `flip`.
    auto cut = [](int& s0, int& sl, float& d0, float& dl, float v0, float v1, bool flip) {
        const float scale = dl / static_cast<float>(sl);  // pixels per texel
        float a = v0 - d0, b = v1 - d0;                   // in the destination, from its start
        if (flip) {
            const float mirroredA = dl - b;
            b = dl - a;
            a = mirroredA;
        }
        const int first = std::max(0, static_cast<int>(std::floor(a / scale)) - 1);
        const int last = std::min(sl, static_cast<int>(std::ceil(b / scale)) + 1);  // one past
        float from = static_cast<float>(first) * scale, to = static_cast<float>(last) * scale;
        if (flip) {
            const float mirroredFrom = dl - to;
            to = dl - from;
            from = mirroredFrom;
        }
        s0 += first;
        sl = last - first;
        d0 += from;
        dl = to - from;
    };
    cut(src.x, src.w, dst.x, dst.w, vx0, vx1, flipX);
    cut(src.y, src.h, dst.y, dst.h, vy0, vy1, flipY);
    return src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0;
}

}  // namespace

// What textures need to know about their renderer: whether it still exists, where "no target" is, and
// which target has a clear waiting (a texture that goes away takes its waiting clear with it).
struct SdlRenderer::Shared {
    SDL_Renderer* renderer = nullptr;  // null once the renderer is gone
    SDL_Texture* frame = nullptr;      // the main output in buffered mode
    bool clearPending = false;
    SDL_Texture* clearTarget = nullptr;  // the target the waiting clear is for (null: the main output)
    SDL_Color clearColor{};
};

class SdlRenderer::Texture final : public RenderTexture {
  public:
    Texture(std::shared_ptr<Shared> shared, SDL_Texture* texture, int w, int h, bool target, uint64_t owner)
        : RenderTexture(w, h, target, owner), shared_(std::move(shared)), texture_(texture) {}
    ~Texture() override {
        // Destroying the renderer already freed every texture it made.
        if (!shared_->renderer) return;
        // SDL would fall back to the window; keep drawing on the main output instead.
        if (SDL_GetRenderTarget(shared_->renderer) == texture_)
            SDL_SetRenderTarget(shared_->renderer, shared_->frame);
        if (shared_->clearPending && shared_->clearTarget == texture_) shared_->clearPending = false;
        SDL_DestroyTexture(texture_);
    }
    SDL_Texture* sdl() const { return texture_; }
    using RenderTexture::set_opaque;

  private:
    std::shared_ptr<Shared> shared_;
    SDL_Texture* texture_;
};

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Output output)
    : shared_(std::make_shared<Shared>()), sdl_(renderer), wantBuffered_(output == Output::Buffered) {
    shared_->renderer = sdl_;
    if (wantBuffered_) {
        SDL_RendererInfo info{};
        if (SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE)) {
            SyncFrame();
        } else {
            wantBuffered_ = false;
            Log::Warning("renderer without render targets: frames drawn straight to the window");
        }
    }
    SDL_SetRenderTarget(sdl_, frame_);
}

SdlRenderer::~SdlRenderer() {
    // SDL leaks a little when a renderer is destroyed with a target still bound.
    SDL_SetRenderTarget(sdl_, nullptr);
    if (frame_) SDL_DestroyTexture(frame_);
    shared_->renderer = nullptr;
    shared_->frame = nullptr;
    SDL_DestroyRenderer(sdl_);
}

// ---- Sizes ----

Vector2Int SdlRenderer::MainSize() const {
    if (frame_) return frameSize_;
    Vector2Int size;
    if (SDL_GetRenderTarget(sdl_) == nullptr) {
        SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
    } else {
        // SDL reports the bound target's size; the main output is the renderer's surface or window.
        SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
        SDL_SetRenderTarget(sdl_, nullptr);
        SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
        SDL_SetRenderTarget(sdl_, bound);
        const_cast<SdlRenderer*>(this)->ApplyClip();
    }
    return size;
}

Vector2Int SdlRenderer::OutputSize() const {
    SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
    if (bound && bound != frame_) {
        Vector2Int size;
        SDL_QueryTexture(bound, nullptr, nullptr, &size.x, &size.y);
        return size;
    }
    return MainSize();
}

SDL_Texture* SdlRenderer::MainTarget() const {
    return frame_;
}

// Makes the frame texture match the output size (after creation and after the window changed size).
void SdlRenderer::SyncFrame() {
    if (!wantBuffered_) return;
    Vector2Int size;
    SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_GetRendererOutputSize(sdl_, &size.x, &size.y);
    if (frame_ && size == frameSize_) {
        SDL_SetRenderTarget(sdl_, bound);
        return;
    }
    size.x = std::max(size.x, 1);
    size.y = std::max(size.y, 1);
    SDL_Texture* made =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y);
    if (!made) {
        // Keep the old frame (drawn stretched) rather than lose the output.
        Log::Warning(std::string("cannot resize the frame texture: ") + SDL_GetError());
        SDL_SetRenderTarget(sdl_, bound);
        return;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(made, SDL_ScaleModeNearest);
    SDL_SetRenderTarget(sdl_, made);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 255);
    SDL_RenderClear(sdl_);
    bool wasMain = bound == frame_;
    if (shared_->clearPending && shared_->clearTarget == frame_) shared_->clearTarget = made;
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = made;
    frameSize_ = size;
    shared_->frame = frame_;
    SDL_SetRenderTarget(sdl_, wasMain ? frame_ : bound);
}

void SdlRenderer::OnDeviceReset() {
    RenewInstanceId();
    // A clear waiting for the main output still applies to the new frame texture; render targets lost
    // their contents anyway.
    const bool mainClear = shared_->clearPending && shared_->clearTarget == frame_;
    shared_->clearPending = false;
    if (frame_) {
        SDL_DestroyTexture(frame_);
        frame_ = nullptr;
        shared_->frame = nullptr;
        frameSize_ = {};
        SyncFrame();
    }
    shared_->clearPending = mainClear;
    shared_->clearTarget = frame_;
    SDL_SetRenderTarget(sdl_, frame_);
    ApplyClip();
}

// ---- Textures ----

SdlRenderer::Texture* SdlRenderer::Own(RenderTexture* texture, const char* operation) {
    auto* t = dynamic_cast<Texture*>(texture);
    if (t && t->ownerId() == instanceId()) return t;
    if (complaints_ < kMaxComplaints) {
        ++complaints_;
        Log::Error(std::string(operation) +
                   ": the texture was made by another renderer (or before the device was reset)");
    }
    return nullptr;
}

std::shared_ptr<RenderTexture> SdlRenderer::CreateTexture(const PixelBuffer& image) {
    if (image.empty()) {
        Log::Error("CreateTexture: the picture is empty");
        return nullptr;
    }
    SDL_Texture* tex = SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                         image.width(), image.height());
    if (!tex) {
        Log::Error("CreateTexture " + std::to_string(image.width()) + "x" + std::to_string(image.height()) +
                   ": " + SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(tex, nullptr, image.data(), image.width() * 4);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    auto made = std::make_shared<Texture>(shared_, tex, image.width(), image.height(), false, instanceId());
    made->set_opaque(image.IsOpaque());
    return made;
}

std::shared_ptr<RenderTexture> SdlRenderer::CreateTargetTexture(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("CreateTargetTexture: size " + std::to_string(width) + "x" + std::to_string(height) +
                   " has no area");
        return nullptr;
    }
    SDL_Texture* tex =
        SDL_CreateTexture(sdl_, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!tex) {
        Log::Error("CreateTargetTexture " + std::to_string(width) + "x" + std::to_string(height) + ": " +
                   SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    // A new target holds whatever the driver left in its memory; start it transparent.
    SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
    SDL_SetRenderTarget(sdl_, tex);
    SDL_SetRenderDrawColor(sdl_, 0, 0, 0, 0);
    SDL_RenderClear(sdl_);
    SDL_SetRenderTarget(sdl_, bound);
    ApplyClip();
    return std::make_shared<Texture>(shared_, tex, width, height, true, instanceId());
}

void SdlRenderer::UpdateTexture(RenderTexture& texture, const PixelBuffer& image) {
    Texture* t = Own(&texture, "UpdateTexture");
    if (!t) return;
    if (image.width() != t->width() || image.height() != t->height()) {
        Log::Error("UpdateTexture: picture " + std::to_string(image.width()) + "x" +
                   std::to_string(image.height()) + " does not fit texture " + std::to_string(t->width()) +
                   "x" + std::to_string(t->height()));
        return;
    }
    // A clear still waiting for this texture comes before the new pixels.
    if (shared_->clearPending && shared_->clearTarget == t->sdl()) FlushClear();
    if (SDL_UpdateTexture(t->sdl(), nullptr, image.data(), image.width() * 4) != 0)
        Log::Error(std::string("UpdateTexture: ") + SDL_GetError());
    else
        t->set_opaque(image.IsOpaque());
}

// ---- Drawing ----

// A clear waits until something else touches its target: a second clear of the same target replaces it
// (the engine clears the screen, then the first camera clears it again), and a draw that hides the whole
// target drops it. Every other operation that reads or changes pixels carries out a waiting clear first,
// on the target it was meant for, whichever target is bound by then.
void SdlRenderer::Clear(Color color) {
    SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
    if (shared_->clearPending && shared_->clearTarget != bound) FlushClear();
    shared_->clearPending = true;
    shared_->clearTarget = bound;
    shared_->clearColor = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

void SdlRenderer::FlushClear() {
    if (!shared_->clearPending) return;
    shared_->clearPending = false;
    const SDL_Color& c = shared_->clearColor;
    SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
    if (bound != shared_->clearTarget) SDL_SetRenderTarget(sdl_, shared_->clearTarget);
    SDL_SetRenderDrawColor(sdl_, c.r, c.g, c.b, c.a);
    SDL_RenderClear(sdl_);  // the whole target, whatever the clip
    if (bound != shared_->clearTarget) {
        SDL_SetRenderTarget(sdl_, bound);
        ApplyClip();
    }
}

void SdlRenderer::BeforeDraw(bool hidesTarget, const Rect& area) {
    if (!shared_->clearPending) return;
    if (hidesTarget && shared_->clearTarget == SDL_GetRenderTarget(sdl_) && !clipped_ &&
        Covers(area, OutputSize())) {
        shared_->clearPending = false;  // every pixel is about to be replaced
        return;
    }
    FlushClear();
}

void SdlRenderer::SetClip(const RectInt* clip) {
    clipped_ = clip != nullptr;
    if (clip) clip_ = *clip;
    ApplyClip();
}

void SdlRenderer::ApplyClip() {
    clipEmpty_ = false;
    if (!clipped_) {
        SDL_RenderSetClipRect(sdl_, nullptr);
        return;
    }
    // SDL takes a rectangle without area as "no clipping", which would let everything through.
    if (clip_.w <= 0 || clip_.h <= 0) {
        clipEmpty_ = true;
        return;
    }
    SDL_Rect r{clip_.x, clip_.y, clip_.w, clip_.h};
    SDL_RenderSetClipRect(sdl_, &r);
}

void SdlRenderer::FillRect(const Rect& pixels, Color color, BlendMode blend) {
    if (clipEmpty_ || !Finite(pixels) || pixels.width <= 0 || pixels.height <= 0) return;
    const uint8_t alpha = ToByte(color.a);
    blend = Effective(blend, alpha == 255);
    BeforeDraw(blend == BlendMode::None, pixels);
    SDL_SetRenderDrawBlendMode(sdl_, ToSdl(blend));
    SDL_SetRenderDrawColor(sdl_, ToByte(color.r), ToByte(color.g), ToByte(color.b), alpha);
    SDL_FRect r{pixels.x, pixels.y, pixels.width, pixels.height};
    SDL_RenderFillRectF(sdl_, &r);
}

void SdlRenderer::DrawTexture(RenderTexture& texture, const Rect& src, const Rect& dst, Color tint,
                              float angleDegrees, Vector2 pivot, BlendMode blend) {
    if (clipEmpty_) return;
    Texture* t = Own(&texture, "DrawTexture");
    if (!t || !Finite(src) || !Finite(dst) || !std::isfinite(angleDegrees) || !std::isfinite(pivot.x) ||
        !std::isfinite(pivot.y))
        return;
    if (src.width <= 0 || src.height <= 0 || dst.width == 0 || dst.height == 0) return;
    if (SDL_GetRenderTarget(sdl_) == t->sdl()) {
        if (complaints_ < kMaxComplaints) {
            ++complaints_;
            Log::Error("DrawTexture: a render target cannot be drawn into itself");
        }
        return;
    }

    // A negative size mirrors the picture; SDL wants a positive rectangle and a flip flag.
    SDL_FRect d{dst.x, dst.y, dst.width, dst.height};
    int flip = SDL_FLIP_NONE;
    if (d.w < 0) {
        d.x += d.w;
        d.w = -d.w;
        pivot.x += d.w;
        flip |= SDL_FLIP_HORIZONTAL;
    }
    if (d.h < 0) {
        d.y += d.h;
        d.h = -d.h;
        pivot.y += d.h;
        flip |= SDL_FLIP_VERTICAL;
    }
    // SDL copies whole texels; atlas rectangles are whole pixels anyway.
    SDL_Rect s{static_cast<int>(std::lround(src.x)), static_cast<int>(std::lround(src.y)),
               std::max(1, static_cast<int>(std::lround(src.width))),
               std::max(1, static_cast<int>(std::lround(src.height)))};

    // A rotated copy keeps blending: its corners outside the picture would otherwise be copied too.
    const uint8_t alpha = ToByte(tint.a);
    blend = Effective(blend, angleDegrees == 0 && alpha == 255 && t->opaque());
    BeforeDraw(blend == BlendMode::None && angleDegrees == 0, {d.x, d.y, d.w, d.h});
    if (angleDegrees == 0) {
        // A copy larger than the whole output is cut to what can show (see CutToVisible).
        const Vector2Int out = OutputSize();
        if (d.w * d.h > static_cast<float>(out.x) * static_cast<float>(out.y) && (d.w != s.w || d.h != s.h)) {
            SDL_Rect visible{0, 0, out.x, out.y};
            const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
            if (clipped_ && !SDL_IntersectRect(&visible, &clip, &visible)) return;
            if (visible.w <= 0 || visible.h <= 0 ||
                !CutToVisible(s, d, (flip & SDL_FLIP_HORIZONTAL) != 0, (flip & SDL_FLIP_VERTICAL) != 0,
                              visible))
                return;
        }
    }
    SDL_SetTextureColorMod(t->sdl(), ToByte(tint.r), ToByte(tint.g), ToByte(tint.b));
    SDL_SetTextureAlphaMod(t->sdl(), alpha);
    SDL_SetTextureBlendMode(t->sdl(), ToSdl(blend));
    if (angleDegrees == 0 && flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(sdl_, t->sdl(), &s, &d);
    } else {
        SDL_FPoint centre{pivot.x, pivot.y};
        SDL_RenderCopyExF(sdl_, t->sdl(), &s, &d, angleDegrees, &centre, static_cast<SDL_RendererFlip>(flip));
    }
}

void SdlRenderer::DrawGeometry(RenderTexture* texture, const Vertex* vertices, int vertexCount,
                               const int* indices, int indexCount, BlendMode blend) {
    if (clipEmpty_ || vertexCount <= 0) return;
    auto complain = [&](const std::string& what) {
        if (complaints_ < kMaxComplaints) {
            ++complaints_;
            Log::Error("DrawGeometry: " + what);
        }
    };
    if (!vertices) return complain("no vertices");
    if (indices) {
        if (indexCount <= 0 || indexCount % 3 != 0)
            return complain(std::to_string(indexCount) + " indices do not make triangles");
        for (int i = 0; i < indexCount; ++i)
            if (indices[i] < 0 || indices[i] >= vertexCount)
                return complain("index " + std::to_string(indices[i]) + " outside " +
                                std::to_string(vertexCount) + " vertices");
    } else if (vertexCount % 3 != 0) {
        return complain(std::to_string(vertexCount) + " vertices do not make triangles");
    }
    Texture* t = nullptr;
    if (texture && !(t = Own(texture, "DrawGeometry"))) return;

    thread_local std::vector<SDL_Vertex> converted;
    converted.resize(static_cast<size_t>(vertexCount));
    bool opaque = !t || t->opaque();
    for (int i = 0; i < vertexCount; ++i) {
        const Vertex& v = vertices[i];
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y) || !std::isfinite(v.uv.x) ||
            !std::isfinite(v.uv.y))
            return;  // one broken vertex (a degenerate transform) spoils the whole batch
        converted[i] = {{v.position.x, v.position.y},
                        {ToByte(v.color.r), ToByte(v.color.g), ToByte(v.color.b), ToByte(v.color.a)},
                        {v.uv.x, v.uv.y}};
        opaque = opaque && converted[i].color.a == 255;
    }
    blend = Effective(blend, opaque);
    BeforeDraw(false, {});
    SDL_SetRenderDrawBlendMode(sdl_, ToSdl(blend));
    if (t) {
        // Geometry carries its own colours; a tint left over from DrawTexture must not apply.
        SDL_SetTextureColorMod(t->sdl(), 255, 255, 255);
        SDL_SetTextureAlphaMod(t->sdl(), 255);
        SDL_SetTextureBlendMode(t->sdl(), ToSdl(blend));
    }
    if (SDL_RenderGeometry(sdl_, t ? t->sdl() : nullptr, converted.data(), vertexCount, indices,
                           indices ? indexCount : 0) != 0)
        complain(SDL_GetError());
}

// ---- Targets and reading back ----

void SdlRenderer::SetRenderTarget(RenderTexture* target) {
    SDL_Texture* bind = MainTarget();
    if (target) {
        Texture* t = Own(target, "SetRenderTarget");
        if (!t) return;
        if (!t->isTarget()) {
            if (complaints_ < kMaxComplaints) {
                ++complaints_;
                Log::Error("SetRenderTarget: the texture was not made with CreateTargetTexture");
            }
            return;
        }
        bind = t->sdl();
    }
    if (SDL_SetRenderTarget(sdl_, bind) != 0) Log::Error(std::string("SetRenderTarget: ") + SDL_GetError());
    clipped_ = false;
    ApplyClip();
}

bool SdlRenderer::ReadPixels(const RectInt& rect, PixelBuffer& out) {
    if (rect.w <= 0 || rect.h <= 0) return false;
    if (int64_t{rect.w} * rect.h > kMaxReadPixels) {
        Log::Error("ReadPixels: " + std::to_string(rect.w) + "x" + std::to_string(rect.h) +
                   " is too large to read");
        return false;
    }
    const Vector2Int size = OutputSize();
    const int64_t x0 = std::max<int64_t>(rect.x, 0), y0 = std::max<int64_t>(rect.y, 0);
    const int64_t x1 = std::min<int64_t>(int64_t{rect.x} + rect.w, size.x);
    const int64_t y1 = std::min<int64_t>(int64_t{rect.y} + rect.h, size.y);
    if (x1 <= x0 || y1 <= y0) return false;

    SDL_Rect inside{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                    static_cast<int>(y1 - y0)};
    FlushClear();
    PixelBuffer part(inside.w, inside.h);
    if (SDL_RenderReadPixels(sdl_, &inside, SDL_PIXELFORMAT_ABGR8888, part.data(), inside.w * 4) != 0) {
        Log::Error(std::string("ReadPixels: ") + SDL_GetError());
        return false;
    }
    if (inside.x == rect.x && inside.y == rect.y && inside.w == rect.w && inside.h == rect.h) {
        out = std::move(part);
        return true;
    }
    // The rectangle reaches past the target: place what was read where it belongs, the rest stays clear.
    PixelBuffer whole(rect.w, rect.h, 0);
    const int dx = inside.x - rect.x, dy = inside.y - rect.y;
    for (int y = 0; y < inside.h; ++y)
        std::memcpy(whole.data() + static_cast<size_t>(y + dy) * rect.w + dx,
                    part.data() + static_cast<size_t>(y) * inside.w, static_cast<size_t>(inside.w) * 4);
    out = std::move(whole);
    return true;
}

bool SdlRenderer::ReadScreen(PixelBuffer& out) {
    SDL_Texture* bound = SDL_GetRenderTarget(sdl_);
    SDL_Texture* main = MainTarget();
    if (bound != main) SDL_SetRenderTarget(sdl_, main);
    const Vector2Int size = MainSize();
    PixelBuffer screen;
    bool ok = ReadPixels({0, 0, size.x, size.y}, screen);
    if (bound != main) {
        SDL_SetRenderTarget(sdl_, bound);
        ApplyClip();
    }
    if (!ok) return false;
    for (uint32_t& p : screen.pixels()) p |= 0xFF000000u;
    out = std::move(screen);
    return true;
}

void SdlRenderer::Present() {
    FlushClear();
    if (!frame_) {
        // An offscreen surface keeps its pixels; a window without render targets is shown as it is.
        if (SDL_RenderGetWindow(sdl_))
            SDL_RenderPresent(sdl_);
        else
            SDL_RenderFlush(sdl_);
        return;
    }
    // The frame texture is copied over the whole window without blending, so the window needs no clear.
    SDL_SetRenderTarget(sdl_, nullptr);
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_RenderCopy(sdl_, frame_, nullptr, nullptr);
    SDL_RenderPresent(sdl_);
    SyncFrame();
    SDL_SetRenderTarget(sdl_, frame_);
    clipped_ = false;
    ApplyClip();
}

}  // namespace engine
