// The resources built into the app itself: what the start-up scene needs before the asset package exists.
//
// Static. The start-up scene, its template, the logo and the text resource "client" must be readable before
// the start-up scene's asset step has created the package "Default" (BundleHelper). They ship in the same
// folder as that package, so this class reads them through a package object of its own over that folder
// (Paths::assetRoot()/Default unless set otherwise), made and initialised on first use and kept for the run.
// It is never the engine's default package. Main thread only.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/assets/AssetPackage.h"

namespace Quor {

class BuiltinResources final {
  public:
    BuiltinResources() = delete;

    // The package over the built-in files. Throws engine::AssetError when its manifest cannot be read.
    static engine::AssetPackage& Package();
    // The built-in asset at `location` as a T; throws engine::AssetError when it is missing or of another
    // class, or when its file cannot be read.
    template <class T>
    static std::shared_ptr<T> Load(const std::string& location) {
        return Package().Load<T>(location);
    }

    // Reads the built-in files from `folder` from now on (tests, tools); the next use opens it.
    static void SetFolder(std::filesystem::path folder);
    // Forgets the package (the next use opens the folder again) and any folder set.
    static void Reset();
};

}  // namespace Quor
