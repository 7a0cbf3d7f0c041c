/*
 * Turns object and sprite pointers into the JSON values a saved template holds for them: objects
 * become slash-separated name paths, sprites the reference recorded in TemplateRegistry.
 */
#include "engine/ui/templates/TemplateWriter.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace engine::ui {

nlohmann::json TemplateWriter::PathOf(const GameObject* obj) const {
    if (!obj) return nullptr;
    std::vector<std::string> names;
    const GameObject* o = obj;
    // The climb stops below the root, whose own name is left out: an Icon inside Panel gives
    // "Panel/Icon".
    while (o && o != root_) {
        names.push_back(o->name());
        o = o->parent();
    }
    if (!o) {
        Log::Warning("template save: \"" + obj->name() +
                     "\" lies outside the saved tree; reference written as null");
        return nullptr;
    }
    std::reverse(names.begin(), names.end());
    std::string path;
    for (auto& n : names) {
        if (!path.empty()) path += "/";
        path += n;
    }
    return path;
}

nlohmann::json TemplateWriter::SpriteReference(const std::shared_ptr<Sprite>& sprite) {
    if (!sprite) return nullptr;
    nlohmann::json ref = TemplateRegistry::SpriteReferenceOf(sprite);
    // The null still goes into the output, so saving carries on without this sprite.
    if (ref.is_null())
        Log::Warning("template save: sprite \"" + sprite->name() +
                     "\" was not read from a template; written as null");
    return ref;
}

}  // namespace engine::ui
