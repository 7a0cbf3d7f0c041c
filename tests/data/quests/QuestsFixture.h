// Test fixture for the build-page and bounty-quest stores, which read the other stores directly: the items
// fixture's game root with the settings, status and inventory stores published (fake armour registries), the
// fakes of the later layers, toasts recorded, marks counted apart for the inventory and for every other
// store, pieces put into the inventory by hand, and the file's plain JSON text.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "data/items/Slot_Handler_Armor.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Base.h"
#include "data/stores/Config_Inventory.h"
#include "foundation/tools/EncryptHelper.h"
#include "tests/data/items/ItemsFixture.h"
#include "tests/support/data/SeamFakes.h"

namespace queststest {

class StoreFileTest : public itemstest::ItemsTest {
  protected:
    void SetUp() override {
        itemstest::ItemsTest::SetUp();
        BeforeLoad();
        LoadStores();
    }
    // Runs before the stores load: records and registrations a test program's stores need.
    virtual void BeforeLoad() {}

    // A piece of `armorId` at `quality` under `slotId` in the published inventory, on no page.
    static void AddPiece(
        std::int64_t slotId, std::int64_t armorId = 101,
        Quor::Data::Enum_ItemQuality::Enum quality = Quor::Data::Enum_ItemQuality::Enum::白色) {
        auto piece = std::make_shared<Quor::Data::Slot_Handler_Armor>();
        piece->m_slotId = slotId;
        piece->m_armorId = armorId;
        piece->m_quality = quality;
        Inventory().m_dict_slotHandler_armor[slotId] = piece;
    }
    // The page bits of the inventory's piece `slotId`.
    static std::int32_t Bits(std::int64_t slotId) {
        return static_cast<std::int32_t>(Inventory().m_dict_slotHandler_armor.at(slotId)->m_equipStates);
    }
    static void SetBits(std::int64_t slotId, std::int32_t bits) {
        Inventory().m_dict_slotHandler_armor.at(slotId)->m_equipStates =
            static_cast<Quor::Data::Slot_Handler_Armor::EquipStates>(bits);
    }

    // The plain JSON held by a store's file.
    static nlohmann::ordered_json ReadJson(const Quor::Config_Base& store) {
        return ReadSavedJson(store.FilePath());
    }
    // Writes `text` (any text) as the store's encoded file.
    static void WriteText(const Quor::Config_Base& store, const std::string& text) {
        WriteFile(store.FilePath(), Quor::Tools::EncryptHelper::Encrypt(text));
    }

    // Marks of the inventory, and of every other store.
    int inventoryMarks = 0;
    int marks = 0;

  private:
    quor::test::MarkRecorder m_countMarks{[this](Quor::Config_Base* store) {
        if (store == Quor::ConfigHelper::Get(Quor::ConfigHelper::Store::Inventory)) {
            ++inventoryMarks;
        } else {
            ++marks;
        }
    }};
};

}  // namespace queststest
