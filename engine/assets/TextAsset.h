// A text file from the asset package, kept as UTF-8 bytes.
//
// Loaded for entries of kind "text"; the package owns the cached copy and callers share it.
#pragma once

#include <string>

#include "engine/assets/Asset.h"
#include "engine/assets/AssetInfo.h"

namespace engine {

class TextAsset final : public Asset {
  public:
    static constexpr AssetKind kKind = AssetKind::Text;

    explicit TextAsset(std::string text = {}) : text_(std::move(text)) {}

    const std::string& text() const { return text_; }
    std::string typeName() const override { return "TextAsset"; }

  private:
    std::string text_;
};

}  // namespace engine
