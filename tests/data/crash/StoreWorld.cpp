#include "tests/data/crash/StoreWorld.h"

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "app/setup/GameSetup.h"
#include "data/records/DataTypes.h"
#include "data/seams/DataToUi.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Base.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/Config_System.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/AudioHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"

namespace quorcrash {
namespace {

using Quor::ConfigHelper;
using Quality = Quor::Data::Enum_ItemQuality::Enum;

// Runs frames until the task has ended; a start-up that never ends is a fault of the world, not of a save.
void FramesUntilDone(engine::Engine& engine, const engine::TaskHandle& task) {
    for (int frame = 0; !task.IsDone(); ++frame) {
        if (frame > 100000)
            throw std::runtime_error("StoreWorld: the package's registries never finished loading");
        engine.Frame();
    }
    task.Check();
}

// A game-root service whose set-up does nothing: there are no canvases to find and no music to play.
template <class Service>
class Quiet : public Service {
  public:
    void Initial() override {}
};

// The game root of the scene "Game", without the scene: its wake loads the stores (through
// FoundationToData) and its deferred-saving service takes their marks.
class StoreGameRoot final : public Quor::GameManager {
  protected:
    std::unique_ptr<Quor::RootHandler> MakeRootHandler() override {
        return std::make_unique<Quiet<Quor::RootHandler>>();
    }
    std::unique_ptr<Quor::AudioHandler> MakeAudioHandler() override {
        return std::make_unique<Quiet<Quor::AudioHandler>>();
    }
};

}  // namespace

// The toasts of the stores, recorded instead of shown.
class StoreWorld::Toasts : public Quor::DataToUi {
  public:
    explicit Toasts(std::vector<std::string>& shown) : shown_(shown) {}
    void ShowToast(const std::string& text) override { shown_.push_back(text); }

  private:
    std::vector<std::string>& shown_;
};

std::string StoreWorld::SaveFolder() {
    return Quor::Config_Base::FolderPath();
}

std::vector<std::string> StoreWorld::FileNames() {
    return {Quor::Config_System().FileName(), Quor::Config_LocalData().FileName(),
            Quor::Config_Inventory().FileName(), Quor::Config_Quest().FileName(),
            Quor::Config_Construct().FileName()};
}

StoreWorld::StoreWorld(const std::string& dataFolder) {
    engine::Paths::SetPersistentDataPath(dataFolder);
    engine::EngineOptions options;
    options.backend = engine::BackendKind::Null;
    options.fixedStep = true;
    options.randomSeed = 7;
    engine_ = std::make_unique<engine::Engine>(options);

    // The game's own wiring (data types, registries, the five stores in their places, every seam), with the
    // toasts recorded; then the start-up scene's work without its screens: the package and its registries.
    quorapp::GameSetup::Install();
    toastSeam_ = std::make_unique<Toasts>(toasts_);
    Quor::DataToUi::Install(toastSeam_.get());
    FramesUntilDone(*engine_, engine_->routines().StartTask(
                                  Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线)));
    // Templates are built as in the game: the stores' armour wearer is the player's unit, made from its own.
    engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
    FramesUntilDone(*engine_, engine_->routines().StartTask(Quor::AssetsHelper::Initial()));
    FramesUntilDone(*engine_, Quor::AssetsHelper::BackgroundLoad());

    engine::GameObject::Create("GameManager")->AddComponent<StoreGameRoot>();
    if (!ConfigHelper::loaded())
        throw std::runtime_error("StoreWorld: the game root did not load the stores");
}

StoreWorld::~StoreWorld() {
    engine_.reset();
    ConfigHelper::Reset();
    Quor::DataToUi::Install(nullptr);
    Quor::BundleHelper::Shutdown();
}

void StoreWorld::Change(std::int64_t round) {
    Quor::Config_LocalData& status = ConfigHelper::LocalData();
    status.SetGold(GoldOf(round));
    status.SetDiamond(round * 7 % 1000003);
    status.SetQuestScope(round % 977);

    Quor::Config_System& settings = ConfigHelper::System();
    settings.SetBgmValue(static_cast<float>(round % 101) / 100.f);
    settings.SetPicturePath_Home("pictures/" + std::string(static_cast<std::size_t>(round % 37), 'a') +
                                 ".png");
    settings.SetArmorBreakQ1(round % 2 == 0);

    // Pieces come and go, so the inventory file grows and shrinks between writes.
    Quor::Config_Inventory& inventory = ConfigHelper::Inventory();
    const std::vector<std::int64_t> armour = Quor::Config_Inventory::ArmorKeys();
    if (!armour.empty()) {
        if (round % 4 != 3 && inventory.m_dict_slotHandler_armor.size() < 24) {
            Quor::Config_Inventory::ArmorPtr made;
            const auto quality = static_cast<Quality>(round % 5);
            inventory.Create_Armor(armour[static_cast<std::size_t>(round) % armour.size()], quality, made);
        } else if (!inventory.m_dict_slotHandler_armor.empty()) {
            const auto first = inventory.m_dict_slotHandler_armor.begin()->second;
            inventory.Delete_Armor(*first);
        }
    }
    if (const auto* materials = Quor::Data::Dict_Material(); materials != nullptr && !materials->Empty()) {
        const std::vector<int> types = materials->Keys();
        inventory.AddCount_Material(types[static_cast<std::size_t>(round) % types.size()],
                                    static_cast<std::int32_t>(1 + round % 5));
    }

    ConfigHelper::Quest().SetTutorialComplete(round % 3 == 0);
    Quor::Config_Construct& pages = ConfigHelper::Construct();
    pages.SetCurrentPageIndex(static_cast<std::int32_t>(round % pages.PageCount()));
}

void StoreWorld::SaveAll() {
    ConfigHelper::SaveAll();
}

std::int64_t StoreWorld::gold() const {
    return ConfigHelper::LocalData().Gold();
}

}  // namespace quorcrash
