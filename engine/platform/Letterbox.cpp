/*
 * Shows the game's screen as a centred rectangle of an allowed shape inside a larger output.
 * FitScreen computes that rectangle, and LetterboxRenderer keeps it in area_ and shifts drawing on
 * the main output by its corner. The caller's clip is kept in screen pixels in clip_, and
 * ApplyClip turns it into the output's clip whenever the target, the size or the clip changes.
 * Textures are wrapped when they are made and unwrapped before they reach the output. While a
 * render target is bound or there are no bars, commands pass through unshifted.
 */
#include "engine/platform/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "engine/render/PixelBuffer.h"

namespace engine {

// Cuts only one side and keeps the other whole. An output of 1600 x 1200 with widest 0.75 gives a
// width of 1200 * 0.75 = 900 and the rectangle {350, 0, 900, 1200}. An output of 500 x 1200 with
// narrowest 0.5 gives a height of 500 / 0.5 = 1000 and {0, 100, 500, 1000}.
RectInt FitScreen(Vector2Int output, const ScreenShape& shape) {
    // An output without area counts as one pixel per side, which keeps the division below from
    // dividing by zero.
    const int ow = std::max(output.x, 1), oh = std::max(output.y, 1);
    const double aspect = static_cast<double>(ow) / oh;
    int w = ow, h = oh;
    if (shape.widest > 0 && aspect > shape.widest) {
        w = std::clamp(static_cast<int>(std::lround(oh * static_cast<double>(shape.widest))), 1, ow);
    } else if (shape.narrowest > 0 && aspect < shape.narrowest) {
        h = std::clamp(static_cast<int>(std::lround(ow / static_cast<double>(shape.narrowest))), 1, oh);
    }
    return {(ow - w) / 2, (oh - h) / 2, w, h};
}

// A texture of the output renderer, handed out under this renderer's id so that code which checks who
// made a texture (Texture2D, RenderCapture) recognises it.
class LetterboxRenderer::Texture final : public RenderTexture {
  public:
    // The base is initialised before inner_, so the size is read from `inner` before it is moved
    // away.
    Texture(std::shared_ptr<RenderTexture> inner, uint64_t owner)
        : RenderTexture(inner->width(), inner->height(), inner->isTarget(), owner),
          inner_(std::move(inner)) {}
    RenderTexture* inner() const { return inner_.get(); }

  private:
    // Shared ownership keeps the output's texture alive as long as its wrapper.
    std::shared_ptr<RenderTexture> inner_;
};

// Fits the screen at once, so area_ is valid before the first drawing command.
LetterboxRenderer::LetterboxRenderer(Renderer& output, const ScreenShape& shape)
    : output_(output), shape_(shape) {
    SetOutputSize(output_.OutputSize());
}

void LetterboxRenderer::SetOutputSize(Vector2Int output) {
    // FitScreen never returns a width below 1, so a positive width means that the screen has been
    // fitted before.
    if (output == outputSize_ && area_.w > 0) return;
    outputSize_ = output;
    area_ = FitScreen(output, shape_);
    bars_ = area_.x != 0 || area_.y != 0 || area_.w != output.x || area_.h != output.y;
    barsDirty_ = true;
    // While a target is bound its own clip must stay; the new rectangle is then applied when the
    // main output is bound again.
    if (onMain_) ApplyClip();
}

void LetterboxRenderer::OnOutputReset() {
    // Wrappers made earlier keep the old id, so Unwrap no longer opens them.
    RenewInstanceId();
    onMain_ = true;  // the output binds its main output again after a reset
    clip_.reset();
    barsDirty_ = true;
    ApplyClip();
}

// Also tells the caller whether the texture is ours: a result different from the argument means
// that a wrapper was opened. SetRenderTarget relies on this.
RenderTexture* LetterboxRenderer::Unwrap(RenderTexture* texture) const {
    auto* ours = dynamic_cast<Texture*>(texture);
    // Anything else goes through as it is, and the output refuses it with its own message.
    return ours && ours->ownerId() == instanceId() ? ours->inner() : texture;
}

std::shared_ptr<RenderTexture> LetterboxRenderer::Wrap(std::shared_ptr<RenderTexture> made) {
    if (!made) return nullptr;
    return std::make_shared<Texture>(std::move(made), instanceId());
}

void LetterboxRenderer::ApplyClip() {
    // Without bars, or on a render target, the caller's coordinates are already those of the
    // output.
    if (!moving()) {
        output_.SetClip(clip_ ? &*clip_ : nullptr);
        return;
    }
    // Even without a caller's clip the screen rectangle is clipped to, or drawing past its edge
    // would cover the bars.
    RectInt r = area_;
    if (clip_) {
        // With the area {350, 0, 900, 1200}, a clip of {-10, 20, 100, 50} runs from x 340 to 440
        // in the output. It is cut at 350 and becomes {350, 20, 90, 50}.
        const int x0 = std::max(area_.x, area_.x + clip_->x), y0 = std::max(area_.y, area_.y + clip_->y);
        const int x1 = std::min(area_.x + area_.w, area_.x + clip_->x + clip_->w);
        const int y1 = std::min(area_.y + area_.h, area_.y + clip_->y + clip_->h);
        // A clip without area stays one: nothing is drawn.
        r = clip_->w <= 0 || clip_->h <= 0 || x1 <= x0 || y1 <= y0 ? RectInt{0, 0, 0, 0}
                                                                   : RectInt{x0, y0, x1 - x0, y1 - y0};
    }
    output_.SetClip(&r);
}

// ---- Sizes and textures ----

Vector2Int LetterboxRenderer::OutputSize() const {
    return onMain_ ? Vector2Int{area_.w, area_.h} : output_.OutputSize();
}

std::shared_ptr<RenderTexture> LetterboxRenderer::CreateTexture(const PixelBuffer& image) {
    return Wrap(output_.CreateTexture(image));
}

std::shared_ptr<RenderTexture> LetterboxRenderer::CreateTargetTexture(int width, int height) {
    auto made = Wrap(output_.CreateTargetTexture(width, height));
    ApplyClip();  // making a target may rebind the output's clip
    return made;
}

void LetterboxRenderer::UpdateTexture(RenderTexture& texture, const PixelBuffer& image) {
    output_.UpdateTexture(*Unwrap(&texture), image);
}

// ---- Drawing ----

void LetterboxRenderer::Clear(Color color) {
    if (!moving()) {
        output_.Clear(color);
        return;
    }
    // The whole output is painted black only after a new size or a reset. Later drawing is clipped
    // to the screen and leaves the bars as they are.
    if (barsDirty_) {
        output_.SetClip(nullptr);
        output_.Clear(Color::black());
        barsDirty_ = false;
    }
    // The fill covers the full screen, so the caller's clip is set aside here and put back by
    // ApplyClip below.
    output_.SetClip(&area_);
    output_.FillRect({static_cast<float>(area_.x), static_cast<float>(area_.y), static_cast<float>(area_.w),
                      static_cast<float>(area_.h)},
                     color, BlendMode::None);
    ApplyClip();
}

// Copies the rectangle, because ApplyClip needs it again after the caller's pointer may be gone.
void LetterboxRenderer::SetClip(const RectInt* clip) {
    if (clip)
        clip_ = *clip;
    else
        clip_.reset();
    ApplyClip();
}

void LetterboxRenderer::FillRect(const Rect& pixels, Color color, BlendMode blend) {
    if (!moving()) return output_.FillRect(pixels, color, blend);
    // Only the corner moves. Whatever reaches beyond the screen is cut by the clip that ApplyClip
    // has set.
    output_.FillRect({pixels.x + area_.x, pixels.y + area_.y, pixels.width, pixels.height}, color, blend);
}

void LetterboxRenderer::DrawTexture(RenderTexture& texture, const Rect& src, const Rect& dst, Color tint,
                                    float angleDegrees, Vector2 pivot, BlendMode blend) {
    RenderTexture& inner = *Unwrap(&texture);
    if (!moving()) return output_.DrawTexture(inner, src, dst, tint, angleDegrees, pivot, blend);
    // The pivot is relative to the destination's corner, so it moves with it.
    output_.DrawTexture(inner, src, {dst.x + area_.x, dst.y + area_.y, dst.width, dst.height}, tint,
                        angleDegrees, pivot, blend);
}

void LetterboxRenderer::DrawGeometry(RenderTexture* texture, const Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount, BlendMode blend) {
    RenderTexture* inner = texture ? Unwrap(texture) : nullptr;
    if (!moving() || !vertices || vertexCount <= 0)
        return output_.DrawGeometry(inner, vertices, vertexCount, indices, indexCount, blend);
    // The caller's vertices are const, so a copy is shifted. Keeping it in a member reuses its
    // memory between calls, and the indices still fit because the order is unchanged.
    moved_.assign(vertices, vertices + vertexCount);
    const Vector2 by{static_cast<float>(area_.x), static_cast<float>(area_.y)};
    for (Vertex& v : moved_) v.position += by;
    output_.DrawGeometry(inner, moved_.data(), vertexCount, indices, indexCount, blend);
}

// ---- Targets and reading back ----

void LetterboxRenderer::SetRenderTarget(RenderTexture* target) {
    RenderTexture* inner = target ? Unwrap(target) : nullptr;
    output_.SetRenderTarget(inner);
    // The output refuses what is not one of its targets and keeps drawing where it was.
    const bool accepted = !target || (inner != target && target->isTarget());
    // After a refusal onMain_ and clip_ must stay as they were, or they would no longer describe
    // where the output draws.
    if (!accepted) return;
    onMain_ = target == nullptr;
    clip_.reset();  // binding a target removes the clip
    if (onMain_) ApplyClip();
}

bool LetterboxRenderer::ReadPixels(const RectInt& rect, PixelBuffer& out) {
    if (!moving()) return output_.ReadPixels(rect, out);
    if (rect.w <= 0 || rect.h <= 0) return false;
    // Only the screen is readable; the rest of the rectangle reads as transparent.
    const int64_t x0 = std::max<int64_t>(rect.x, 0), y0 = std::max<int64_t>(rect.y, 0);
    // The sums are done in 64 bits, since x + w may exceed an int.
    const int64_t x1 = std::min<int64_t>(int64_t{rect.x} + rect.w, area_.w);
    const int64_t y1 = std::min<int64_t>(int64_t{rect.y} + rect.h, area_.h);
    if (x1 <= x0 || y1 <= y0) return false;
    const RectInt inside{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
                         static_cast<int>(y1 - y0)};
    PixelBuffer part;
    // The read goes into `part`, so a failure leaves `out` untouched.
    if (!output_.ReadPixels({inside.x + area_.x, inside.y + area_.y, inside.w, inside.h}, part)) return false;
    if (inside == rect) {
        out = std::move(part);
        return true;
    }
    // Starts with all pixels 0, which is what the parts outside the screen keep. A rectangle {-10,
    // 0, 100, 50} on a screen 900 wide reads columns 0 to 89 and copies them with dx = 10, leaving
    // the first ten columns transparent.
    PixelBuffer whole(rect.w, rect.h, 0);
    const int dx = inside.x - rect.x, dy = inside.y - rect.y;
    for (int y = 0; y < inside.h; ++y)
        std::memcpy(whole.data() + static_cast<size_t>(y + dy) * rect.w + dx,
                    part.data() + static_cast<size_t>(y) * inside.w, static_cast<size_t>(inside.w) * 4);
    out = std::move(whole);
    return true;
}

bool LetterboxRenderer::ReadScreen(PixelBuffer& out) {
    return output_.ReadScreen(out);
}

void LetterboxRenderer::Present() {
    output_.Present();
    // The window's output starts the next frame on the main output without a clip; so does this one.
    if (!onMain_) output_.SetRenderTarget(nullptr);
    onMain_ = true;
    clip_.reset();
    // The next frame needs the screen rectangle as its clip even if the caller sets none.
    ApplyClip();
}

}  // namespace engine
