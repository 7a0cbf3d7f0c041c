// Fuzzes the save files: the save-text decoder on raw text, and each of the five stores loading a file whose
// JSON is the input. The first byte picks (modulo 6): 0 the decoder alone, 1 to 5 a store in ConfigHelper's
// order (settings, status, inventory, quests, build pages), whose file then holds the rest of the input as
// its JSON, encoded as the game encodes it.
//
// Whatever a file holds, loading must end with the store usable: its data, or its defaults with a toast. A
// store that loaded a file without falling back must then write a file that it reads back, again without
// falling back.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Base.h"
#include "foundation/tools/EncryptHelper.h"
#include "fuzz/FuzzSupport.h"
#include "tests/data/crash/StoreWorld.h"

namespace {

quorcrash::StoreWorld& TheWorld() {
    static quorcrash::StoreWorld* world = [] {
        quorfuzz::QuietLogs();
        // A fixed vector keeps every run of an input the same.
        Quor::Tools::EncryptHelper::SetRandomSource([](std::span<std::uint8_t> out) {
            for (std::size_t i = 0; i < out.size(); ++i) out[i] = static_cast<std::uint8_t>(0x5a + 17 * i);
        });
        return new quorcrash::StoreWorld(quorfuzz::ScratchFolder("saves"));
    }();
    return *world;
}

// Loads the store from its file; true when it fell back to its defaults.
bool LoadFellBack(Quor::Config_Base& store, quorcrash::StoreWorld& world) {
    const std::size_t before = world.toasts().size();
    store.Load();
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(quorcrash::StoreWorld::SaveFolder(), ec))
        if (entry.path().filename().string().find(".bad") != std::string::npos)
            std::filesystem::remove(entry.path(), ec);
    return world.toasts().size() != before;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    quorcrash::StoreWorld& world = TheWorld();
    const std::string_view rest = quorfuzz::AsText(data + 1, size - 1);
    const int mode = data[0] % 6;
    if (mode == 0) {
        try {
            Quor::Tools::EncryptHelper::Decrypt(rest);
        } catch (const Quor::Tools::EncryptError&) {
        }
        return 0;
    }
    std::string saveText;
    try {
        saveText = Quor::Tools::EncryptHelper::Encrypt(rest);
    } catch (const std::invalid_argument&) {
        return 0;  // not UTF-8: no game writes such a file, and the decoder refuses it (mode 0 covers that)
    }
    Quor::Config_Base& store = *Quor::ConfigHelper::Get(static_cast<Quor::ConfigHelper::Store>(mode - 1));
    quorfuzz::WriteFile(store.FilePath(), saveText);
    if (LoadFellBack(store, world)) return 0;
    store.Save();
    if (LoadFellBack(store, world)) std::abort();  // what a store wrote, it must read back
    return 0;
}
