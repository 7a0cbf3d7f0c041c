// Template schemas of the effect components: ParticleSystem, ParticleSystemRenderer, TrailRenderer.
//
// Authored effects (outlines around list cells, auras, missiles, warning areas) are UI templates whose
// objects carry these components; their settings are template fields. The application calls
// RegisterEffectTemplates() once at start-up, before the first template is instantiated (calling it
// again does nothing). Field shapes beyond the plain ones:
//  - a MinMaxCurve: a number, [min, max], or {"curve": [[time, value], ...], "multiplier": m};
//  - a curve: [[time, value], ...]; a gradient: [[time, [r, g, b, a]], ...];
//  - a MinMaxGradient: [r, g, b, a], {"min": colour, "max": colour}, {"gradient": gradient} or
//    {"random": gradient};
//  - bursts: [{"time", "count", "cycles", "interval"}, ...];
//  - material: the data of Material::FromJson.
#pragma once

namespace engine {

void RegisterEffectTemplates();

}  // namespace engine
