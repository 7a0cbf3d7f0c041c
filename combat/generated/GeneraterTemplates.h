// The template components of generated objects: the custom object ("GeneraterHandler_Custom", which takes
// everything from its data when it is made) and the grappling hook ("GeneraterHandler_抓钩": its size,
// rope, speeds, longest rope and the locations of its two execute lists).
#pragma once

namespace Quor {

class GeneraterTemplates final {
  public:
    GeneraterTemplates() = delete;

    // Registers both; registering again replaces them with the same.
    static void Register();
};

}  // namespace Quor
