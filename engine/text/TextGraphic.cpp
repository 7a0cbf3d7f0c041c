/*
 * Setters compare, store and mark caches stale; nothing is laid out until a size or the mesh is
 * asked for. There are two levels of staleness: a colour change spoils just the mesh, while
 * content changes also spoil the preferred sizes and notify the layout. Drawing fetches the mesh,
 * lets the subclass draw beneath it, then sends the quads out grouped by texture. FillSettings
 * feeds both the mesh and the size queries, so that they measure the same text in the same way.
 */
#include "engine/text/TextGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"

namespace engine::ui {

TextGraphic::TextGraphic() = default;
TextGraphic::~TextGraphic() = default;

void TextGraphic::set_text(std::string value) {
    if (value == text_) return;
    text_ = std::move(value);
    ContentChanged();
}

void TextGraphic::set_font(std::shared_ptr<text::Font> font) {
    if (font == font_) return;
    font_ = std::move(font);
    ContentChanged();
}

void TextGraphic::set_alignment(TextAnchor a) {
    if (a == alignment_) return;
    alignment_ = a;
    ContentChanged();
}

void TextGraphic::set_horizontalOverflow(HorizontalWrapMode m) {
    if (m == horizontal_) return;
    horizontal_ = m;
    ContentChanged();
}

void TextGraphic::set_verticalOverflow(VerticalWrapMode m) {
    if (m == vertical_) return;
    vertical_ = m;
    ContentChanged();
}

void TextGraphic::set_lineSpacing(float spacing) {
    // NaN is ignored and the old spacing stays. Once stored it would compare unequal to itself,
    // and each later call would count as a change.
    if (spacing == lineSpacing_ || std::isnan(spacing)) return;
    lineSpacing_ = spacing;
    ContentChanged();
}

void TextGraphic::set_supportRichText(bool on) {
    if (on == richText_) return;
    richText_ = on;
    ContentChanged();
}

void TextGraphic::set_fontSizeValue(float size) {
    if (!(size >= 0)) size = 0;  // negative or NaN
    if (size == fontSize_) return;
    fontSize_ = size;
    ContentChanged();
}

void TextGraphic::SetVerticesDirty() {
    meshDirty_ = true;
}

void TextGraphic::ContentChanged() {
    meshDirty_ = true;
    sizesValid_ = false;
    // Setters may run before the component is attached, when there is no object whose layout could
    // be marked.
    if (gameObject()) SetLayoutDirty();
}

void TextGraphic::FillSettings(text::TextSettings& s) const {
    s.font = font_;
    s.fontSize = fontSize_;
    s.color = color();
    s.alignment = alignment_;
    s.horizontalOverflow = horizontal_;
    s.verticalOverflow = vertical_;
    s.lineSpacing = lineSpacing_;
    s.richText = richText_;
}

const text::TextMesh& TextGraphic::mesh() {
    Rect rect = transform() ? transform()->rect() : Rect{};
    // Comparing the rect catches resizes, which need no notification to reach this class.
    if (!meshDirty_ && rect == meshRect_) return mesh_;
    text::TextSettings settings;
    FillSettings(settings);
    text::TextLayout::Build(text(), settings, rect, mesh_);
    meshRect_ = rect;
    // Cleared before the hooks run, so a hook that calls vertices() gets this mesh instead of
    // starting another build, and a hook that calls a setter leaves the mesh dirty for the next
    // request.
    meshDirty_ = false;
    OnPopulateMesh(mesh_.vertices);
    if (onMeshBuilt) onMeshBuilt(mesh_.vertices);
    return mesh_;
}

float TextGraphic::preferredWidth() const {
    if (!sizesValid_) {
        text::TextSettings settings;
        FillSettings(settings);
        preferredWidth_ = text::TextLayout::PreferredWidth(text(), settings);
        // No real width is -1, so the next height query has to measure again.
        preferredHeightWidth_ = -1;
        sizesValid_ = true;
    }
    return preferredWidth_;
}

float TextGraphic::preferredHeight() const {
    float width = transform() ? transform()->rect().width : 0;
    // Called for its side effect: it resets the cached height's width. Without it, a text changed
    // at an unchanged width would return the old height.
    if (!sizesValid_) preferredWidth();
    if (preferredHeightWidth_ != width) {
        text::TextSettings settings;
        FillSettings(settings);
        preferredHeight_ = text::TextLayout::PreferredHeight(text(), settings, width);
        preferredHeightWidth_ = width;
    }
    return preferredHeight_;
}

void TextGraphic::DrawGraphic(DrawContext& ctx, const Matrix2D& model) {
    if (!ctx.renderer) return;
    const text::TextMesh& m = mesh();
    if (m.quadCount() == 0) return;
    DrawUnderlay(ctx, model, m);
    // A single zero offset draws each quad once, in place.
    const Vector2 none{0, 0};
    DrawQuads(ctx, model, m, &none, 1, nullptr, true);
}

void TextGraphic::DrawQuads(DrawContext& ctx, const Matrix2D& model, const text::TextMesh& m,
                            const Vector2* offsets, int offsetCount, const Color* tint, bool sprites) {
    const int quads = m.quadCount();
    // The distinct textures in order of first use; one draw call each.
    drawTextures_.clear();
    for (int q = 0; q < quads; ++q) {
        Texture2D* t = m.textures[static_cast<size_t>(q)].get();
        // Quads without a texture, such as those of spaces, take up a place in the mesh but have
        // nothing to draw.
        if (!t || (!sprites && m.isSprite[static_cast<size_t>(q)])) continue;
        if (std::find(drawTextures_.begin(), drawTextures_.end(), t) == drawTextures_.end())
            drawTextures_.push_back(t);
    }
    for (Texture2D* texture : drawTextures_) {
        drawVertices_.clear();
        drawIndices_.clear();
        // All offset copies of a texture's quads go into one call, so an outline of eight copies
        // costs no more calls than the plain glyphs.
        for (int o = 0; o < offsetCount; ++o) {
            for (int q = 0; q < quads; ++q) {
                if (m.textures[static_cast<size_t>(q)].get() != texture) continue;
                if (!sprites && m.isSprite[static_cast<size_t>(q)]) continue;
                const UIVertex* v = &m.vertices[static_cast<size_t>(q) * 4];
                // The first vertex decides for the whole quad whether it is skipped as invisible.
                float alpha = v[0].color.a * (tint ? tint->a : 1.f);
                if (alpha <= 0) continue;
                const int base = static_cast<int>(drawVertices_.size());
                for (int k = 0; k < 4; ++k) {
                    Color c = v[k].color;
                    // Multiplying the alphas makes an outline fade with its text: tint 0.5 on a
                    // glyph at 0.4 gives 0.2.
                    if (tint) c = {tint->r, tint->g, tint->b, tint->a * c.a};
                    drawVertices_.push_back({v[k].position + offsets[o], c, v[k].uv});
                }
                // Two triangles share the diagonal from corner 0 to corner 2; base shifts them to
                // this quad's vertices in the batch.
                for (int k : {0, 1, 2, 0, 2, 3}) drawIndices_.push_back(base + k);
            }
        }
        if (drawVertices_.empty()) continue;
        RenderTexture* gpu = texture->GetRenderTexture(*ctx.renderer);
        if (!gpu) continue;
        ctx.DrawTriangles(model, gpu, drawVertices_.data(), static_cast<int>(drawVertices_.size()),
                          drawIndices_.data(), static_cast<int>(drawIndices_.size()));
    }
}

}  // namespace engine::ui
