// A named region of a texture, with a pivot and nine-slice borders.
//
// Sprites come from sprite atlases and from pictures made at run time. `rect` is in texture pixels
// with the origin at the top-left; `border` is (left, bottom, right, top) in pixels for sliced drawing.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite {
  public:
    Sprite() = default;
    Sprite(std::shared_ptr<Texture2D> texture, Rect rect, Vector2 pivot = {0.5f, 0.5f}, Vector4 border = {},
           std::string name = {})
        : texture_(std::move(texture)), rect_(rect), pivot_(pivot), border_(border), name_(std::move(name)) {}

    // A sprite covering a whole texture.
    static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, Vector2 pivot = {0.5f, 0.5f});

    const std::shared_ptr<Texture2D>& texture() const { return texture_; }
    const Rect& rect() const { return rect_; }
    Vector2 pivot() const { return pivot_; }
    const Vector4& border() const { return border_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }
    // Native size in pixels (one pixel is one UI unit).
    Vector2 size() const { return {rect_.width, rect_.height}; }

  private:
    std::shared_ptr<Texture2D> texture_;
    Rect rect_;
    Vector2 pivot_{0.5f, 0.5f};
    Vector4 border_;
    std::string name_;
};

}  // namespace engine
