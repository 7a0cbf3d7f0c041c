// The common part of the UI texts: text, font, alignment, overflow, the cached glyph mesh and its drawing.
//
// Text (the UI text) and RichTextLabel (outlined label with inline sprites) derive from it; it is not
// used on its own. The mesh is laid out by TextLayout when something changed (text, colour, size, font,
// rect size) and someone needs it: drawing, vertices(), or a subclass. After every build the vertices go
// through OnPopulateMesh and then onMeshBuilt, so subclasses and owners can read where each glyph quad
// landed (4 vertices per visible character, see TextLayout.h). Drawing batches the quads by texture:
// one draw call per glyph atlas page (and per sprite texture). The object owns the component.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/text/TextLayout.h"
#include "engine/text/TextWrapMode.h"
#include "engine/text/UIVertex.h"
#include "engine/ui/canvas/Graphic.h"
#include "engine/ui/canvas/TextAnchor.h"
#include "engine/ui/layout/ILayoutElement.h"

namespace engine::text {
class Font;
}

namespace engine::ui {

class TextGraphic : public Graphic, public ILayoutElement {
  public:
    ~TextGraphic() override;

    // ---- Content and look ----
    // The text as given (tags included). Subclasses may override both to transform what is shown.
    virtual const std::string& text() const { return text_; }
    virtual void set_text(std::string value);
    // Null means the default font (text::FontLibrary::DefaultFont()).
    const std::shared_ptr<text::Font>& font() const { return font_; }
    void set_font(std::shared_ptr<text::Font> font);
    TextAnchor alignment() const { return alignment_; }
    void set_alignment(TextAnchor a);
    HorizontalWrapMode horizontalOverflow() const { return horizontal_; }
    void set_horizontalOverflow(HorizontalWrapMode m);
    VerticalWrapMode verticalOverflow() const { return vertical_; }
    void set_verticalOverflow(VerticalWrapMode m);
    float lineSpacing() const { return lineSpacing_; }
    void set_lineSpacing(float spacing);
    bool supportRichText() const { return richText_; }
    void set_supportRichText(bool on);

    // ---- Mesh ----
    // The glyph quads for the current rect, rebuilt first when anything changed.
    const text::TextMesh& mesh();
    const std::vector<UIVertex>& vertices() { return mesh().vertices; }
    int vertexCount() { return static_cast<int>(mesh().vertices.size()); }
    // Marks the mesh for rebuilding (colour changes come here; they leave sizes and layout alone).
    void SetVerticesDirty() override;
    // Called after every mesh build with the final vertices.
    std::function<void(const std::vector<UIVertex>&)> onMeshBuilt;

    // ---- ILayoutElement ----
    float minWidth() const override { return 0; }
    // The width of the widest line, unwrapped.
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    // The height of all lines wrapped at the current rect width (when wrapping), none truncated.
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }

    void DrawGraphic(DrawContext& ctx, const Matrix2D& model) override;
    // Lays out the mesh if something changed, as drawing would.
    void PrepareGeometry() override { (void)mesh(); }

  protected:
    TextGraphic();

    // After the layout, before drawing: a subclass may read or adjust the vertices (not add or remove).
    virtual void OnPopulateMesh(std::vector<UIVertex>& vertices) { (void)vertices; }
    // The layout settings; subclasses add theirs (sprites) on top.
    virtual void FillSettings(text::TextSettings& settings) const;
    // Drawn under the glyphs (an outline).
    virtual void DrawUnderlay(DrawContext& ctx, const Matrix2D& model, const text::TextMesh& mesh) {
        (void)ctx, (void)model, (void)mesh;
    }
    // Draws the quads of `mesh` batched by texture (one call per texture), once for each of the
    // `offsetCount` offsets, with every colour replaced by `tint` (times the vertex's own alpha) when
    // given. Sprites are left out when `sprites` is false.
    void DrawQuads(DrawContext& ctx, const Matrix2D& model, const text::TextMesh& mesh,
                   const Vector2* offsets, int offsetCount, const Color* tint, bool sprites);

    float fontSizeValue() const { return fontSize_; }
    void set_fontSizeValue(float size);

    // Something that may change the size changed: rebuild the mesh, forget the preferred sizes, and
    // tell the layout.
    void ContentChanged();

  private:
    std::string text_;
    std::shared_ptr<text::Font> font_;
    float fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontal_ = HorizontalWrapMode::Wrap;
    VerticalWrapMode vertical_ = VerticalWrapMode::Truncate;
    float lineSpacing_ = 1;
    bool richText_ = true;

    text::TextMesh mesh_;
    bool meshDirty_ = true;
    Rect meshRect_;

    // Preferred sizes, cached until the content changes (the height also per width).
    mutable bool sizesValid_ = false;
    mutable float preferredWidth_ = 0;
    mutable float preferredHeight_ = 0;
    mutable float preferredHeightWidth_ = -1;

    // Draw scratch, kept to avoid allocations every frame.
    std::vector<Vertex> drawVertices_;
    std::vector<int> drawIndices_;
    std::vector<Texture2D*> drawTextures_;
};

}  // namespace engine::ui
