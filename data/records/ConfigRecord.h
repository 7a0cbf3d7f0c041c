// The "loaded by name on first use" instance of a configuration record ("CFG_系统", "CFG_商店", ...).
//
// Each configuration record class derives from engine::DataAsset and from ConfigRecord<itself>, and names its
// package location in `kLocation`. The first Instance() loads the record synchronously from the default asset
// package and keeps it in a static holder for the rest of the run; later calls return the same record. The
// record is shared and read-only during play. SetInstance and ResetInstance let tests and tools put a record
// of their own in place or force a fresh load.
#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"

namespace Quor::Data {

template <class Record>
class ConfigRecord {
  public:
    // The held record, loaded from the default package at Record::kLocation on first access. A missing
    // package, a missing location or a record of another class throws engine::AssetError (not caught here).
    static const Record& Instance() {
        std::shared_ptr<Record>& held = Held();
        if (!held) held = Load();
        return *held;
    }
    // True once a record is held (loaded or set).
    static bool HasInstance() { return Held() != nullptr; }
    // Puts a record in place of the loaded one (null forgets it, so the next access loads again).
    static void SetInstance(std::shared_ptr<Record> record) { Held() = std::move(record); }
    static void ResetInstance() { Held().reset(); }

  protected:
    ConfigRecord() = default;

  private:
    static std::shared_ptr<Record>& Held() {
        static std::shared_ptr<Record> held;
        return held;
    }
    static std::shared_ptr<Record> Load() {
        const std::string location(Record::kLocation);
        engine::AssetPackage* package = engine::AssetPackage::Default();
        if (!package) throw engine::AssetError(location, "no default asset package to load the record from");
        return package->Load<Record>(location);
    }
};

}  // namespace Quor::Data
