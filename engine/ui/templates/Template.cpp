/*
 * Turns a JSON object tree into UI objects and writes an object tree back as JSON. Building takes
 * two passes: a recursive one creates each object under its parent, fills its transform and
 * components and collects references, then a second looks up the collected paths once the whole
 * tree exists. The root stays inactive through both and is activated last; a TemplateError or
 * other standard exception in either pass destroys it. Saving is one recursive walk over the same
 * registry of component schemas.
 */
#include "engine/ui/templates/Template.h"

#include <set>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/SpriteRef.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/core/Log.h"
#include "engine/ui/templates/TemplateError.h"
#include "engine/ui/templates/TemplateReader.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/TemplateWriter.h"

namespace engine::ui {
namespace {

using nlohmann::json;

Template::SpriteResolver& CustomResolver() {
    static Template::SpriteResolver resolver;
    return resolver;
}

// Builds one template: the objects first (inactive), then the references.
class Builder {
  public:
    Builder(std::string location, const Template::SpriteResolver& sprites)
        : location_(std::move(location)), sprites_(sprites) {}

    // The template's location stands in for the root's name in error paths: with location
    // "UH_Login" a child is reported as "UH_Login/Panel_Main" whatever the root is called. Only an
    // empty location is replaced by the root's name.
    GameObject* BuildRoot(const json& node, Transform* parent, bool& rootActive) {
        RequireObject(node, location_);
        std::string name = NameOf(node, location_);
        if (location_.empty()) location_ = name;
        return Build(node, parent, location_, 1, &rootActive);
    }

    // Must run after Build has returned, because a path may point at an object that comes later in
    // the JSON than the component naming it. An empty path means the root itself; other paths are
    // searched from the root's transform.
    void ResolveReferences(GameObject* root) {
        for (auto& p : pending_) {
            GameObject* target = root;
            if (!p.path.empty()) {
                Transform* t = root->transform()->Find(p.path);
                if (!t) throw TemplateError(p.where + ": no object at \"" + p.path + "\"");
                target = t->gameObject();
            }
            p.assign(target);
        }
    }

  private:
    [[noreturn]] static void Fail(const std::string& where, const std::string& what) {
        throw TemplateError(where + ": " + what);
    }

    static void RequireObject(const json& j, const std::string& where) {
        if (!j.is_object()) Fail(where, "expected an object");
    }

    static std::string NameOf(const json& node, const std::string& where) {
        auto it = node.find("name");
        if (it == node.end()) return "GameObject";
        if (!it->is_string()) Fail(where, "name: expected a string");
        return it->get<std::string>();
    }

    // An absent key leaves `out` untouched, so callers load it with the current value or a default
    // first. A key that is present must parse, or the whole build fails.
    template <class T>
    static void Value(const json& obj, const char* key, T& out, const std::string& where,
                      const char* prefix) {
        auto it = obj.find(key);
        if (it == obj.end()) return;
        std::string error;
        if (!TemplateReader::ReadValue(*it, out, error))
            Fail(where, std::string(prefix) + key + ": " + error);
    }

    // Rejects misspelt keys, which Value would otherwise treat as absent and skip silently:
    // "pivto" in a rect fails as "rect.pivto: unknown field".
    static void CheckKeys(const json& obj, std::initializer_list<const char*> allowed,
                          const std::string& where, const std::string& prefix) {
        for (auto& [key, value] : obj.items()) {
            (void)value;
            bool ok = false;
            for (const char* a : allowed) ok = ok || key == a;
            if (!ok) Fail(where, prefix + key + ": unknown field");
        }
    }

    // Each field is loaded from the transform, overwritten if the JSON has it and set back, so a
    // partial rect keeps the other values the new object came with.
    static void ReadRect(const json& r, Transform& t, const std::string& where) {
        RequireObject(r, where + ": rect");
        CheckKeys(r,
                  {"anchorMin", "anchorMax", "pivot", "anchoredPosition", "sizeDelta", "scale", "rotation"},
                  where, "rect.");
        Vector2 v2;
        v2 = t.anchorMin();
        Value(r, "anchorMin", v2, where, "rect.");
        t.set_anchorMin(v2);
        v2 = t.anchorMax();
        Value(r, "anchorMax", v2, where, "rect.");
        t.set_anchorMax(v2);
        v2 = t.pivot();
        Value(r, "pivot", v2, where, "rect.");
        t.set_pivot(v2);
        v2 = t.sizeDelta();
        Value(r, "sizeDelta", v2, where, "rect.");
        t.set_sizeDelta(v2);
        // Read as a Vector3 so that [10, 20] sets x and y and keeps the current z, while [10, 20,
        // 5] sets all three.
        Vector3 v3 = t.anchoredPosition3D();
        Value(r, "anchoredPosition", v3, where, "rect.");
        t.set_anchoredPosition3D(v3);
        v3 = t.localScale();
        Value(r, "scale", v3, where, "rect.");
        t.set_localScale(v3);
        float rot = t.localRotation();
        Value(r, "rotation", rot, where, "rect.");
        t.set_localRotation(rot);
    }

    static void ReadPlainTransform(const json& r, Transform& t, const std::string& where) {
        RequireObject(r, where + ": transform");
        CheckKeys(r, {"position", "scale", "rotation"}, where, "transform.");
        Vector3 v3 = t.localPosition();
        Value(r, "position", v3, where, "transform.");
        t.set_localPosition(v3);
        v3 = t.localScale();
        Value(r, "scale", v3, where, "transform.");
        t.set_localScale(v3);
        float rot = t.localRotation();
        Value(r, "rotation", rot, where, "transform.");
        t.set_localRotation(rot);
    }

    // Builds one node at `depth` (the root is 1) and its children below it.
    GameObject* Build(const json& node, Transform* parent, const std::string& where, int depth,
                      bool* rootActive) {
        // `rootActive` is null at every depth but 1, so it may be written only in the root branch.
        const bool isRoot = depth == 1;
        RequireObject(node, where);
        // Checked before the object is created: level 64 is built, level 65 throws.
        if (depth > Template::kMaxDepth)
            Fail(where, "objects nested deeper than " + std::to_string(Template::kMaxDepth) + " levels");
        CheckKeys(node, {"name", "active", "layer", "rect", "transform", "components", "children"}, where,
                  "");
        bool plain = node.contains("transform");
        if (plain && node.contains("rect")) Fail(where, "give either \"rect\" or \"transform\", not both");
        // The flag and the name are parsed before Create runs, so an error in them at the root
        // leaves no object behind and root_ still null.
        bool active = true;
        Value(node, "active", active, where, "");
        GameObject* go = GameObject::Create(NameOf(node, where), parent, !plain);
        // Nothing wakes while the tree is being built: the root stays inactive until the end.
        if (isRoot) {
            go->SetActive(false);
            // Recorded at once so that a failure in a later field or descendant can be cleaned up
            // by destroying this one object.
            root_ = go;
            *rootActive = active;
        } else {
            go->SetActive(active);
        }
        int layer = go->layer();
        Value(node, "layer", layer, where, "");
        go->set_layer(layer);
        if (plain)
            ReadPlainTransform(node["transform"], *go->transform(), where);
        else if (node.contains("rect"))
            ReadRect(node["rect"], *go->transform(), where);

        // Components are created in list order and before the children; a reference to a child
        // still works because it is only queued here.
        if (auto it = node.find("components"); it != node.end()) {
            if (!it->is_array()) Fail(where, "components: expected a list");
            for (size_t i = 0; i < it->size(); ++i) ReadComponent((*it)[i], *go, where, i);
        }
        if (auto it = node.find("children"); it != node.end()) {
            if (!it->is_array()) Fail(where, "children: expected a list");
            for (size_t i = 0; i < it->size(); ++i) {
                const json& child = (*it)[i];
                std::string childWhere =
                    where + "/" +
                    (child.is_object() ? NameOf(child, where) : "children[" + std::to_string(i) + "]");
                Build(child, go->transform(), childWhere, depth + 1, nullptr);
            }
        }
        return go;
    }

    // The component is added to the object first and then filled through its setters. The reader
    // lives only for this call; what must survive it, the queued references, goes into the
    // builder's pending_ list.
    void ReadComponent(const json& c, GameObject& go, const std::string& where, size_t index) {
        std::string at = where + ": components[" + std::to_string(index) + "]";
        if (!c.is_object()) Fail(at, "expected an object");
        auto type = c.find("type");
        if (type == c.end() || !type->is_string()) Fail(at, "missing \"type\"");
        const std::string& typeName = type->get_ref<const std::string&>();
        const TemplateRegistry::Entry* entry = TemplateRegistry::Find(typeName);
        if (!entry) Fail(where, "unknown component type \"" + typeName + "\"");
        Component* comp = entry->create(go);
        if (auto en = c.find("enabled"); en != c.end()) {
            if (!en->is_boolean()) Fail(where, typeName + ".enabled: expected true or false");
            comp->set_enabled(en->get<bool>());
        }
        TemplateReader reader(c, where, typeName, pending_, sprites_);
        entry->read(*comp, reader);
        // Has to follow the schema run, which is what marks fields as read; before it, every
        // schema field would count as unknown.
        reader.CheckAllRead();
    }

    std::string location_;
    // Refers to the caller's resolver, which must outlive the builder.
    const Template::SpriteResolver& sprites_;
    std::vector<TemplateReader::PendingRef> pending_;

  public:
    // Public so that Instantiate can destroy a partly built tree; null until the root object
    // exists.
    GameObject* root_ = nullptr;
};

json SerializeNode(GameObject& obj, GameObject& root) {
    json node = json::object();
    node["name"] = obj.name();
    node["active"] = obj.activeSelf();
    node["layer"] = obj.layer();
    Transform& t = *obj.transform();
    // Writes one of the two keys, never both, which is the form Build accepts.
    if (t.isRect()) {
        node["rect"] = {{"anchorMin", TemplateWriter::ToJson(t.anchorMin())},
                        {"anchorMax", TemplateWriter::ToJson(t.anchorMax())},
                        {"pivot", TemplateWriter::ToJson(t.pivot())},
                        {"anchoredPosition", TemplateWriter::ToJson(t.anchoredPosition3D())},
                        {"sizeDelta", TemplateWriter::ToJson(t.sizeDelta())},
                        {"scale", TemplateWriter::ToJson(t.localScale())},
                        {"rotation", t.localRotation()}};
    } else {
        node["transform"] = {{"position", TemplateWriter::ToJson(t.localPosition())},
                             {"scale", TemplateWriter::ToJson(t.localScale())},
                             {"rotation", t.localRotation()}};
    }
    json comps = json::array();
    for (auto& c : obj.components()) {
        if (c->destroyed()) continue;
        // typeid on a reference to a polymorphic object gives its concrete class, so an Image held
        // as a Component is looked up as Image.
        const Component& ref = *c;
        const TemplateRegistry::Entry* entry = TemplateRegistry::Find(typeid(ref));
        if (!entry) {
            Log::Warning("template save: \"" + obj.name() +
                         "\" has a component without a template schema; left out");
            continue;
        }
        json cj = json::object();
        cj["type"] = entry->typeName;
        // Left out when true; on reading, a missing "enabled" leaves the state the component was
        // created with.
        if (!c->enabled()) cj["enabled"] = false;
        TemplateWriter writer(cj, root);
        entry->write(*c, writer);
        comps.push_back(std::move(cj));
    }
    if (!comps.empty()) node["components"] = std::move(comps);
    if (obj.childCount() > 0) {
        json children = json::array();
        for (int i = 0; i < obj.childCount(); ++i)
            if (!obj.GetChild(i)->destroyed()) children.push_back(SerializeNode(*obj.GetChild(i), root));
        node["children"] = std::move(children);
    }
    return node;
}

}  // namespace

std::shared_ptr<Sprite> Template::DefaultSpriteResolver(const json& ref) {
    if (ref.is_string()) return SpriteRef(ref.get<std::string>()).Get();
    return SpriteRef(ref.at("atlas").get<std::string>(), ref.at("sprite").get<std::string>()).Get();
}

// Takes effect from the next Instantiate; a build already running keeps its own copy.
void Template::SetSpriteResolver(SpriteResolver resolver) {
    CustomResolver() = std::move(resolver);
}

GameObject* Template::Instantiate(const json& tree, Transform* parent, const std::string& location,
                                  bool active) {
    SpriteResolver resolver =
        CustomResolver() ? CustomResolver() : SpriteResolver(&Template::DefaultSpriteResolver);
    Builder builder(location, resolver);
    bool rootActive = true;
    try {
        GameObject* root = builder.BuildRoot(tree, parent, rootActive);
        builder.ResolveReferences(root);
        // Both flags must be true: a template with "active": false stays inactive even when the
        // caller passes true.
        root->SetActive(active && rootActive);
        return root;
    } catch (const TemplateError&) {
        // TemplateError derives from std::exception, so this handler has to come first; its
        // message already names the place and is passed on unchanged. root_ is null if the failure
        // came before the root was created.
        if (builder.root_) GameObject::Destroy(builder.root_);
        throw;
    } catch (const std::exception& e) {
        if (builder.root_) GameObject::Destroy(builder.root_);
        throw TemplateError((location.empty() ? std::string("template") : location) + ": " + e.what());
    }
}

json Template::Serialize(GameObject& root) {
    return SerializeNode(root, root);
}

void Template::InstallInto(AssetPackage& package) {
    package.SetInstantiator([](const TemplateAsset& asset, bool active) {
        // A null parent puts the instance at the root of the active scene; the asset's location
        // becomes the prefix of error messages.
        return Instantiate(asset.tree(), nullptr, asset.location(), active);
    });
}

}  // namespace engine::ui
