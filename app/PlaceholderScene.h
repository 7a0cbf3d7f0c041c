// The scene shown until the start-up scene exists: a camera and a simple drawn emblem.
#pragma once

namespace quorapp {

// Registers the scene "Placeholder" with the scene manager.
void RegisterPlaceholderScene();

}  // namespace quorapp
