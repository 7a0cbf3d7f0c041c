/*
 * Describes three effect components as template fields, so that one schema per component serves
 * both loading and saving. The helpers at the top turn each composite value (curve, gradient,
 * burst list) into JSON and back, and the Custom template ties such a pair to a field key. The
 * schema functions then list the keys and the members behind them. RegisterEffectTemplates hands
 * the schemas to the template registry, which supplies a reader or a writer as the schema's first
 * argument. Each JSON reader builds its result aside and assigns it at the end, so rejected data
 * leaves the target as it was.
 */
#include "engine/effects/EffectTemplates.h"

#include <string>
#include <type_traits>

#include "engine/effects/Material.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/ui/canvas/MaterialTemplateField.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace engine {
namespace {

using nlohmann::json;

// A plain field reached through `access(obj)`, which returns a reference to it.
template <class S, class C, class Access>
void Field(S& s, std::string_view key, C& obj, Access access) {
    using V = std::decay_t<decltype(access(obj))>;
    // The getter returns a copy of type V, while the setter assigns through the reference from
    // `access`. One accessor therefore covers both directions, as long as it returns a reference
    // into the object and not a temporary.
    s.Prop(
        key, obj, [access](C& o) -> V { return access(o); }, [access](C& o, const V& v) { access(o) = v; });
}

// ---- Value shapes ----

json ColorJson(Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Uses the template reader's own colour parsing, so colours nested in gradients take the same
// forms as ReadValue accepts elsewhere. The detailed error text is dropped, because Custom reports
// the shape expected of the whole field.
bool ReadColor(const json& j, Color& out) {
    std::string error;
    return ui::TemplateReader::ReadValue(j, out, error);
}

// Writes each key as a [time, value] pair: keys (0, 1) and (1, 0) become [[0, 1], [1, 0]].
// ReadCurve takes exactly this shape back.
json CurveJson(const AnimationCurve& c) {
    json a = json::array();
    for (const auto& k : c.keys()) a.push_back({k.time, k.value});
    return a;
}

// Accepts an array of two-number arrays. An empty array passes and gives a curve without keys; one
// malformed key rejects the whole curve.
bool ReadCurve(const json& j, AnimationCurve& out) {
    if (!j.is_array()) return false;
    AnimationCurve c;
    for (const auto& k : j) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
        c.AddKey(k[0].get<float>(), k[1].get<float>());
    }
    // Assigned after the loop, so a bad key late in the list cannot leave half a curve in `out`.
    out = std::move(c);
    return true;
}

// Pairs each key's time with a four-number colour, for example [[0, [1, 0, 0, 1]], [1, [1, 1, 1,
// 0]]] for red fading to transparent white.
json GradientJson(const Gradient& g) {
    json a = json::array();
    for (const auto& k : g.keys()) a.push_back({k.time, ColorJson(k.color)});
    return a;
}

// Works like ReadCurve, with a colour in the second place of each pair. AddKey sorts the keys, so
// their order in the data does not matter, and of two keys at the same time the later one wins.
bool ReadGradient(const json& j, Gradient& out) {
    if (!j.is_array()) return false;
    Gradient g;
    for (const auto& k : j) {
        Color c;
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !ReadColor(k[1], c)) return false;
        g.AddKey(k[0].get<float>(), c);
    }
    out = std::move(g);
    return true;
}

// The mode decides the JSON shape, and ReadMinMax finds the mode again from that shape. A constant
// 5 is written as 5, a range from 2 to 5 as [2, 5], and a curve as an object with its multiplier.
// A constant lives in constantMax, so constantMin is not written for it.
json MinMaxJson(const MinMaxCurve& c) {
    switch (c.mode) {
        case MinMaxCurve::Mode::Constant:
            return c.constantMax;
        case MinMaxCurve::Mode::TwoConstants:
            return {c.constantMin, c.constantMax};
        case MinMaxCurve::Mode::Curve:
            return {{"curve", CurveJson(c.curve)}, {"multiplier", c.curveMultiplier}};
    }
    // Reached when `mode` holds none of the listed values; the result is then written like a
    // constant.
    return c.constantMax;
}

// Tries the shapes in turn: number, pair of numbers, object with "curve". These cannot overlap, so
// the order of the tests has no effect on the result.
bool ReadMinMax(const json& j, MinMaxCurve& out) {
    if (j.is_number()) {
        out = MinMaxCurve(j.get<float>());
        return true;
    }
    if (j.is_array() && j.size() == 2 && j[0].is_number() && j[1].is_number()) {
        out = MinMaxCurve(j[0].get<float>(), j[1].get<float>());
        return true;
    }
    if (j.is_object() && j.contains("curve")) {
        AnimationCurve c;
        if (!ReadCurve(j["curve"], c)) return false;
        // A curve without "multiplier" is used at scale 1, but a multiplier that is present and
        // not a number rejects the field.
        float m = 1;
        if (auto it = j.find("multiplier"); it != j.end()) {
            if (!it->is_number()) return false;
            m = it->get<float>();
        }
        out = MinMaxCurve(m, std::move(c));
        return true;
    }
    return false;
}

// TwoColors keeps its second colour in `color`, hence "max" comes from there and not from a field
// of its own. Gradient and RandomColor hold the same data and differ just in the key, which is
// what tells them apart on reading.
json MinMaxGradientJson(const MinMaxGradient& g) {
    switch (g.mode) {
        case MinMaxGradient::Mode::Color:
            return ColorJson(g.color);
        case MinMaxGradient::Mode::TwoColors:
            return {{"min", ColorJson(g.colorMin)}, {"max", ColorJson(g.color)}};
        case MinMaxGradient::Mode::Gradient:
            return {{"gradient", GradientJson(g.gradient)}};
        case MinMaxGradient::Mode::RandomColor:
            return {{"random", GradientJson(g.gradient)}};
    }
    return ColorJson(g.color);
}

// The plain colour is tried first; whatever ReadColor declines must be an object with "min" and
// "max", "gradient" or "random". If several of these are present, the first match in that order is
// used and the rest are ignored.
bool ReadMinMaxGradient(const json& j, MinMaxGradient& out) {
    Color c;
    if (ReadColor(j, c)) {
        out = MinMaxGradient(c);
        return true;
    }
    if (!j.is_object()) return false;
    if (j.contains("min") && j.contains("max")) {
        Color a, b;
        if (!ReadColor(j["min"], a) || !ReadColor(j["max"], b)) return false;
        out = MinMaxGradient(a, b);
        return true;
    }
    for (const char* key : {"gradient", "random"}) {
        if (!j.contains(key)) continue;
        Gradient g;
        if (!ReadGradient(j[key], g)) return false;
        out = MinMaxGradient(std::move(g));
        // The constructor taking a gradient sets Mode::Gradient, so the mode must be changed after
        // the assignment; before it, the change would be overwritten.
        if (std::string(key) == "random") out.mode = MinMaxGradient::Mode::RandomColor;
        return true;
    }
    return false;
}

json BurstsJson(const std::vector<ParticleSystem::Burst>& bursts) {
    json a = json::array();
    for (const auto& b : bursts)
        a.push_back(
            {{"time", b.time}, {"count", b.count}, {"cycles", b.cycleCount}, {"interval", b.repeatInterval}});
    return a;
}

// Keys left out of an item keep the defaults of Burst, while an unknown key rejects the whole
// list, which brings misspelt names to light.
bool ReadBursts(const json& j, std::vector<ParticleSystem::Burst>& out) {
    if (!j.is_array()) return false;
    std::vector<ParticleSystem::Burst> list;
    for (const auto& item : j) {
        if (!item.is_object()) return false;
        ParticleSystem::Burst b;
        for (auto& [key, v] : item.items()) {
            if (key == "count" || key == "cycles") {
                // Counts must be whole numbers: 3 passes and 2.5 is refused. Times below accept
                // both.
                if (!v.is_number_integer()) return false;
                (key == "count" ? b.count : b.cycleCount) = v.get<int>();
            } else if (key == "time" || key == "interval") {
                if (!v.is_number()) return false;
                (key == "time" ? b.time : b.repeatInterval) = v.get<float>();
            } else {
                return false;
            }
        }
        list.push_back(b);
    }
    out = std::move(list);
    return true;
}

// A field of one of the shapes above: `toJson(value)` writes it, `read(json, value)` reads it.
template <class S, class C, class Access, class ToJson, class Read>
void Custom(S& s, std::string_view key, C& obj, Access access, ToJson toJson, Read read,
            const char* expected) {
    // Decided at compile time, so a reader needs no SetRaw and a writer needs no Raw or Fail.
    if constexpr (S::kReading) {
        const json* j = s.Raw(key);
        // A key missing from the template leaves the component's present value in place.
        if (!j) return;
        // Starts from the present value. Since the read functions change it on success alone, the
        // assignment below puts back the same value if Fail returns after bad data.
        std::decay_t<decltype(access(obj))> value = access(obj);
        if (!read(*j, value)) s.Fail(key, std::string("expected ") + expected);
        access(obj) = std::move(value);
    } else {
        s.SetRaw(key, toJson(access(obj)));
    }
}

// The accessor is a plain function pointer, so the lambdas passed in must not capture anything;
// the `+` at the calls makes that conversion explicit.
template <class S>
void MinMaxField(S& s, std::string_view key, ParticleSystem& p, MinMaxCurve& (*access)(ParticleSystem&)) {
    Custom(s, key, p, access, MinMaxJson, ReadMinMax, "a number, [min, max] or {\"curve\": ...}");
}

// Takes the common base class, so particle renderers and trails share one material field. Reading
// goes through set_sharedMaterial and not straight to a member. The lambdas hold `r` by reference
// and must not outlive this call's renderer.
template <class S>
void MaterialField(S& s, EffectRenderer& r) {
    ui::MaterialTemplateField(
        s, [&r]() -> const std::shared_ptr<Material>& { return r.sharedMaterial(); },
        [&r](std::shared_ptr<Material> m) { r.set_sharedMaterial(std::move(m)); });
}

// The keys are the data format: renaming one here cuts off the templates that use it. Fields of
// `main` have bare keys and the other modules carry their name as a prefix, so a new field in a
// module should follow that pattern.
template <class S>
void ParticleSystemSchema(S& s, ParticleSystem& p) {
    using P = ParticleSystem;
    Field(s, "duration", p, [](P& x) -> float& { return x.main.duration; });
    Field(s, "loop", p, [](P& x) -> bool& { return x.main.loop; });
    Field(s, "prewarm", p, [](P& x) -> bool& { return x.main.prewarm; });
    MinMaxField(
        s, "startDelay", p, +[](P& x) -> MinMaxCurve& { return x.main.startDelay; });
    MinMaxField(
        s, "startLifetime", p, +[](P& x) -> MinMaxCurve& { return x.main.startLifetime; });
    MinMaxField(
        s, "startSpeed", p, +[](P& x) -> MinMaxCurve& { return x.main.startSpeed; });
    MinMaxField(
        s, "startSize", p, +[](P& x) -> MinMaxCurve& { return x.main.startSize; });
    MinMaxField(
        s, "startRotation", p, +[](P& x) -> MinMaxCurve& { return x.main.startRotation; });
    // Needs Custom because a start colour has four possible shapes; the last argument is the text
    // a template author sees after "expected" when none of them fits.
    Custom(
        s, "startColor", p, [](P& x) -> MinMaxGradient& { return x.main.startColor; }, MinMaxGradientJson,
        ReadMinMaxGradient, "a colour, {\"min\", \"max\"}, {\"gradient\"} or {\"random\"}");
    Field(s, "gravityModifier", p, [](P& x) -> float& { return x.main.gravityModifier; });
    s.EnumProp(
        "simulationSpace", p, [](P& x) { return x.main.simulationSpace; },
        [](P& x, ParticleSystemSimulationSpace v) { x.main.simulationSpace = v; }, kSimulationSpaceNames);
    Field(s, "simulationSpeed", p, [](P& x) -> float& { return x.main.simulationSpeed; });
    Field(s, "useUnscaledTime", p, [](P& x) -> bool& { return x.main.useUnscaledTime; });
    Field(s, "playOnAwake", p, [](P& x) -> bool& { return x.main.playOnAwake; });
    Field(s, "maxParticles", p, [](P& x) -> int& { return x.main.maxParticles; });

    Field(s, "emission.enabled", p, [](P& x) -> bool& { return x.emission.enabled; });
    Field(s, "emission.rateOverTime", p, [](P& x) -> float& { return x.emission.rateOverTime; });
    Field(s, "emission.rateOverDistance", p, [](P& x) -> float& { return x.emission.rateOverDistance; });
    Custom(
        s, "emission.bursts", p, [](P& x) -> std::vector<P::Burst>& { return x.emission.bursts; }, BurstsJson,
        ReadBursts, "a list of {\"time\", \"count\", \"cycles\", \"interval\"}");

    Field(s, "shape.enabled", p, [](P& x) -> bool& { return x.shape.enabled; });
    s.EnumProp(
        "shape.shapeType", p, [](P& x) { return x.shape.shapeType; },
        [](P& x, ParticleSystemShapeType v) { x.shape.shapeType = v; }, kShapeTypeNames);
    Field(s, "shape.radius", p, [](P& x) -> float& { return x.shape.radius; });
    Field(s, "shape.angle", p, [](P& x) -> float& { return x.shape.angle; });
    Field(s, "shape.arc", p, [](P& x) -> float& { return x.shape.arc; });
    Field(s, "shape.radiusThickness", p, [](P& x) -> float& { return x.shape.radiusThickness; });
    Field(s, "shape.size", p, [](P& x) -> Vector2& { return x.shape.size; });
    Field(s, "shape.rotation", p, [](P& x) -> float& { return x.shape.rotation; });

    Field(s, "colorOverLifetime.enabled", p, [](P& x) -> bool& { return x.colorOverLifetime.enabled; });
    Custom(
        s, "colorOverLifetime.color", p, [](P& x) -> Gradient& { return x.colorOverLifetime.color; },
        GradientJson, ReadGradient, "[[time, colour], ...]");
    Field(s, "sizeOverLifetime.enabled", p, [](P& x) -> bool& { return x.sizeOverLifetime.enabled; });
    Custom(
        s, "sizeOverLifetime.size", p, [](P& x) -> AnimationCurve& { return x.sizeOverLifetime.size; },
        CurveJson, ReadCurve, "[[time, value], ...]");
    Field(s, "rotationOverLifetime.enabled", p, [](P& x) -> bool& { return x.rotationOverLifetime.enabled; });
    MinMaxField(
        s, "rotationOverLifetime.angularVelocity", p,
        +[](P& x) -> MinMaxCurve& { return x.rotationOverLifetime.angularVelocity; });

    Field(s, "useAutoRandomSeed", p, [](P& x) -> bool& { return x.useAutoRandomSeed; });
    // The seed travels as a signed int and is cast back on reading. A seed of 4294967295 is
    // written as -1 and returns as 4294967295, so no bits are lost.
    s.Prop(
        "randomSeed", p, [](P& x) { return static_cast<int>(x.randomSeed); },
        [](P& x, int v) { x.randomSeed = static_cast<uint32_t>(v); });
}

template <class S>
void ParticleRendererSchema(S& s, ParticleSystemRenderer& r) {
    s.SpriteProp("sprite", r, &ParticleSystemRenderer::sprite, &ParticleSystemRenderer::set_sprite);
    MaterialField(s, r);
}

// Width, time and flags are plain fields; the colour ramp shares its JSON form with
// colorOverLifetime.color.
template <class S>
void TrailSchema(S& s, TrailRenderer& t) {
    using T = TrailRenderer;
    Field(s, "time", t, [](T& x) -> float& { return x.time; });
    Field(s, "minVertexDistance", t, [](T& x) -> float& { return x.minVertexDistance; });
    Field(s, "startWidth", t, [](T& x) -> float& { return x.startWidth; });
    Field(s, "endWidth", t, [](T& x) -> float& { return x.endWidth; });
    Field(s, "widthMultiplier", t, [](T& x) -> float& { return x.widthMultiplier; });
    Custom(
        s, "colorGradient", t, [](T& x) -> Gradient& { return x.colorGradient; }, GradientJson, ReadGradient,
        "[[time, colour], ...]");
    Field(s, "emitting", t, [](T& x) -> bool& { return x.emitting; });
    Field(s, "useUnscaledTime", t, [](T& x) -> bool& { return x.useUnscaledTime; });
    MaterialField(s, t);
}

}  // namespace

// The flag makes repeated calls harmless to the registry, which gets each type once. It is a plain
// bool without a lock, so calls belong on one thread.
void RegisterEffectTemplates() {
    static bool done = false;
    if (done) return;
    done = true;
    // The generic lambda is compiled once for the reader and once for the writer, which is how a
    // single schema serves both directions.
    ui::TemplateRegistry::Register<ParticleSystem>(
        "ParticleSystem", [](auto& s, ParticleSystem& p) { ParticleSystemSchema(s, p); });
    // A particle system adds its renderer when it wakes, so the template's entry takes that one if it
    // is already there rather than adding a second.
    ui::TemplateRegistry::Entry renderer;
    // This entry is filled in by hand because `create` must differ from plain adding; `read` and
    // `write` do what the generic registration does for the other two types, through the same kind
    // of schema.
    renderer.typeName = "ParticleSystemRenderer";
    renderer.type = typeid(ParticleSystemRenderer);
    renderer.create = [](GameObject& go) -> Component* {
        if (auto* r = go.GetComponent<ParticleSystemRenderer>()) return r;
        return go.AddComponent<ParticleSystemRenderer>();
    };
    // The cast is unchecked and relies on the registry passing a component of the type named in
    // `type`.
    renderer.read = [](Component& c, ui::TemplateReader& r) {
        ParticleRendererSchema(r, static_cast<ParticleSystemRenderer&>(c));
    };
    renderer.write = [](Component& c, ui::TemplateWriter& w) {
        ParticleRendererSchema(w, static_cast<ParticleSystemRenderer&>(c));
    };
    ui::TemplateRegistry::Register(std::move(renderer));
    ui::TemplateRegistry::Register<TrailRenderer>("TrailRenderer",
                                                  [](auto& s, TrailRenderer& t) { TrailSchema(s, t); });
}

}  // namespace engine
