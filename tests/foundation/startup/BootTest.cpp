// The start-up scene end to end on the game's own package: consent, store login, the compliance gate, the
// three start-up flags and the switch to the scene "Game", driven with the scripted store platform; and the
// template types the start-up scene registers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "data/stores/ConfigHelper.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/templates/TemplateWriter.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/RootHandler.h"
#include "tests/foundation/startup/StartupFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/Scratch.h"
#include "ui/text/EventText.h"

namespace startuptest {
namespace {

using engine::store::LoginResult;
using engine::store::StoreAccount;
using Flag = Quor::Boot::InitialParams;

StoreAccount Account() {
    return {"测试玩家", "", "union-42"};
}

class BootTest : public StartupTest {};

TEST_F(BootTest, LoginControlsAppearOnceTheLogoHasFadedInWithTheConsentLine) {
    StartGame();
    Quor::Boot* b = boot();
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(b->Pending(Flag::Login));
    EXPECT_TRUE(b->Pending(Flag::Compliance));
    EXPECT_FALSE(LoginShown());
    EXPECT_FLOAT_EQ(b->logo()->color().a, 0.f);

    Frames(60);  // half way through the 2 s fade
    EXPECT_FALSE(LoginShown());
    EXPECT_GT(b->logo()->color().a, 0.5f);  // ease-out: well past half
    EXPECT_LT(b->logo()->color().a, 1.f);

    WaitForLoginControls();
    EXPECT_FLOAT_EQ(b->logo()->color().a, 1.f);
    EXPECT_FALSE(b->consentToggle()->isOn());  // first start
    EXPECT_EQ(b->consentText()->allString(),
              "我已阅读并同意<E=Url>用户协议_https://quor.example.com/agreement.html</E>和"
              "<E=Url>隐私协议_https://quor.example.com/privacy.html</E>");
    // Two links, each opening its full address.
    ASSERT_EQ(b->consentText()->eventItems().size(), 2u);
    for (const auto& item : b->consentText()->eventItems()) {
        EXPECT_EQ(item->m_eventKey, "Url");
        EXPECT_EQ(item->m_eventParams1.rfind("https://quor.example.com/", 0), 0u) << item->m_eventParams1;
    }
    // The store platform was set up from the resource "client" with the fixed options.
    EXPECT_EQ(store_->initCalls(), 1);
    EXPECT_EQ(store_->lastClientId(), "quor-local-client");
    EXPECT_EQ(store_->lastClientToken(), "quor-local-token");
    EXPECT_EQ(store_->lastOptions().region, engine::store::Region::China);
    EXPECT_EQ(store_->lastOptions().language, "zh-Hans");
    EXPECT_FALSE(store_->lastOptions().logging);
    EXPECT_FALSE(store_->lastOptions().compliance.showSwitchAccount);
    EXPECT_FALSE(store_->lastOptions().compliance.showAgeRange);
}

TEST_F(BootTest, WithoutConsentTheToastAppearsAndNothingElse) {
    StartGame();
    WaitForLoginControls();
    TapLogin();
    EXPECT_TRUE(Toasted(Quor::Boot::kToast_NoConsent));
    Frames(30);
    EXPECT_TRUE(store_->loginScopes().empty());
    EXPECT_TRUE(boot()->Pending(Flag::Login));
    EXPECT_TRUE(boot()->Pending(Flag::Compliance));
    EXPECT_TRUE(LoginShown());
    EXPECT_FALSE(InGame());
}

TEST_F(BootTest, ConsentLoginAndCompliance500EnterTheGameThenRememberTheConsent) {
    store_->QueueLogin(LoginResult::Success(Account()));
    store_->QueueCompliance(500, "");
    StartGame();
    WaitForLoginControls();
    EXPECT_FALSE(boot()->Pending(Flag::AssetBundle));  // offline the package is ready long before
    TickConsent();
    TapLogin();
    ASSERT_TRUE(RunUntil([this] { return !boot()->Pending(Flag::Login); }, 10));
    ASSERT_EQ(store_->loginScopes().size(), 1u);
    EXPECT_EQ(store_->loginScopes()[0], std::vector<std::string>{"public_profile"});
    EXPECT_EQ(store_->complianceStarts(), std::vector<std::string>{"union-42"});
    EXPECT_FALSE(LoginShown());
    ASSERT_NE(Quor::StorePlatformHelper::StorePlatformAccount(), nullptr);
    EXPECT_EQ(Quor::StorePlatformHelper::StorePlatformAccount()->name, "测试玩家");

    // The logo fades out for 1.5 s before the last flag clears; the consent is not stored before "Game".
    Frames(45);
    EXPECT_TRUE(boot()->Pending(Flag::Compliance));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Quor::Boot::kPref_TermsPrivacyPolicy));
    ASSERT_TRUE(RunUntil([this] { return InGame(); }, 120));
    Frames(3);

    ASSERT_NE(Quor::GameManager::Instance(), nullptr);
    Quor::RootHandler& roots = Quor::GameManager::RootHandler();
    EXPECT_NE(roots.Canvas_CameraLow(), nullptr);
    EXPECT_NE(roots.Canvas_World(), nullptr);
    EXPECT_NE(roots.Trans_Panel_Player(), nullptr);
    EXPECT_TRUE(Quor::ConfigHelper::loaded());
    for (auto store : {Quor::ConfigHelper::Store::System, Quor::ConfigHelper::Store::LocalData,
                       Quor::ConfigHelper::Store::Inventory, Quor::ConfigHelper::Store::Quest}) {
        EXPECT_NE(Quor::ConfigHelper::Get(store), nullptr) << static_cast<int>(store);
    }
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Quor::Boot::kPref_TermsPrivacyPolicy), 1);
    // Written to the preferences file, not only kept in memory.
    engine::PlayerPrefs::Reload();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(Quor::Boot::kPref_TermsPrivacyPolicy), 1);
    // The start-up scene is gone; nothing is left listening for the gate.
    EXPECT_EQ(engine::GameObject::Find("Boot"), nullptr);
    EXPECT_EQ(Quor::StorePlatformHelper::_onCompliance().NonPersistentActionCount(), 0);
}

TEST_F(BootTest, TheNextStartShowsTheBoxTicked) {
    engine::PlayerPrefs::SetInt(Quor::Boot::kPref_TermsPrivacyPolicy, 1);
    StartGame();
    WaitForLoginControls();
    EXPECT_TRUE(boot()->consentToggle()->isOn());
}

TEST_F(BootTest, TappingALinkOfTheConsentLineOpensItsAddress) {
    engine::Application::SetOpenURLEnabled(false);
    StartGame();
    WaitForLoginControls();
    Frames(1);
    Quor::EventText* text = boot()->consentText();
    text->RefreshHitAreas();
    // A press re-renders the text and rebuilds its links; keep the links of the first build.
    const std::vector<std::shared_ptr<Quor::EventText::EventItem>> items = text->eventItems();
    ASSERT_EQ(items.size(), 2u);
    for (const auto& item : items) {
        ASSERT_FALSE(item->m_list_eventRect.empty()) << item->m_showString;
        const engine::Rect area = item->m_list_eventRect.front();
        // The consent line sits on a screen-overlay canvas, whose world space is screen pixels.
        const engine::Vector2 at =
            text->transform()->TransformPoint({area.x + area.width / 2, area.y + area.height / 2});
        engine_->input().PointerDown(0, at);
        Frames(2);
        engine_->input().PointerUp(0, at);
        Frames(1);
        EXPECT_EQ(engine::Application::lastOpenedURL(), item->m_eventParams1) << item->m_showString;
    }
    EXPECT_FALSE(boot()->consentToggle()->isOn());  // the links do not tick the box
    engine::Application::SetOpenURLEnabled(true);
}

struct FailedLogin {
    const char* name;
    LoginResult result;
    std::string toast;
    friend void PrintTo(const FailedLogin& f, std::ostream* os) { *os << f.name; }
};

class BootFailedLoginTest : public StartupTest, public ::testing::WithParamInterface<FailedLogin> {};

TEST_P(BootFailedLoginTest, ShowsItsTextKeepsTheControlsAndLetsThePlayerTryAgain) {
    store_->QueueLogin(GetParam().result);
    store_->QueueLogin(LoginResult::Success(Account()));
    StartGame();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    Frames(3);
    EXPECT_TRUE(Toasted(GetParam().toast)) << testing::PrintToString(Toasts());
    EXPECT_TRUE(boot()->Pending(Flag::Login));
    EXPECT_TRUE(LoginShown());
    EXPECT_TRUE(boot()->loginButton()->interactable());
    EXPECT_TRUE(store_->complianceStarts().empty());

    TapLogin();
    ASSERT_TRUE(RunUntil([this] { return !boot()->Pending(Flag::Login); }, 10));
    EXPECT_EQ(store_->complianceStarts().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BootFailedLoginTest,
                         ::testing::Values(FailedLogin{"Cancelled", LoginResult::Cancel(), "用户取消登录！"},
                                           FailedLogin{"Failed",
                                                       LoginResult::Failure("network unreachable (code 7)"),
                                                       "登录失败，出现异常：network unreachable (code 7)"}),
                         quor::test::ByName());

TEST_F(BootTest, AComplianceCodeOtherThan500ShowsItsMessageAndKeepsWaitingForALater500) {
    store_->QueueLogin(LoginResult::Success(Account()));
    store_->QueueCompliance(1030, "今日游戏时间已用完");
    StartGame();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    Frames(5);
    EXPECT_TRUE(Toasted("今日游戏时间已用完"));
    Frames(180);
    EXPECT_FALSE(InGame());
    EXPECT_TRUE(boot()->Pending(Flag::Compliance));
    EXPECT_FLOAT_EQ(boot()->logo()->color().a, 1.f);

    store_->RaiseCompliance(500, "");
    ASSERT_TRUE(RunUntil([this] { return InGame(); }, 200));
}

TEST_F(BootTest, TheLoginButtonIgnoresTapsWhileASignInIsOpen) {
    StartGame();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    ASSERT_TRUE(store_->loginWaiting());
    EXPECT_FALSE(boot()->loginButton()->interactable());
    boot()->OnClick_Login();  // even a click that reaches the handler directly
    Frames(2);
    EXPECT_EQ(store_->loginScopes().size(), 1u);

    store_->ResolveLogin(LoginResult::Success(Account()));
    ASSERT_TRUE(RunUntil([this] { return !boot()->Pending(Flag::Login); }, 10));
    EXPECT_EQ(store_->complianceStarts().size(), 1u);
}

TEST_F(BootTest, GameWaitsForEveryFlagWhateverOrderTheyClearIn) {
    // Compliance passes as soon as the login is done; the scene still waits for the fade-out.
    store_->QueueLogin(LoginResult::Success(Account()));
    StartGame();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    ASSERT_TRUE(RunUntil([this] { return !boot()->Pending(Flag::Login); }, 10));
    Frames(240);
    EXPECT_FALSE(InGame());  // compliance never answered
    EXPECT_EQ(boot()->initialParams(), static_cast<int>(Flag::Compliance));
    store_->RaiseCompliance(500, "");
    ASSERT_TRUE(RunUntil([this] { return InGame(); }, 200));
}

TEST_F(BootTest, ResultsThatArriveAfterTheStartUpSceneHasGoneOnlyReachThePlayerAsToasts) {
    store_->QueueLogin(LoginResult::Success(Account()));
    store_->QueueCompliance(500, "");
    StartGame();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    ASSERT_TRUE(RunUntil([this] { return InGame(); }, 300));
    Frames(2);

    store_->RaiseCompliance(500, "");
    store_->RaiseCompliance(1001, "您已达到今日游戏时长上限");
    Frames(3);
    EXPECT_TRUE(Toasted("您已达到今日游戏时长上限"));
    EXPECT_TRUE(InGame());
}

TEST_F(BootTest, AFailedAssetStepIsToldToThePlayerAndTheGameDoesNotStart) {
    // The built-in files are found, but the package folder is not.
    Quor::BuiltinResources::SetFolder(engine::Paths::Join(engine::Paths::assetRoot(), "Default"));
    engine::Paths::SetAssetRoot(ScratchFolder("no-package"));
    store_->QueueLogin(LoginResult::Success(Account()));
    store_->QueueCompliance(500, "");
    engine::LogCapture log;
    StartGame();
    Frames(5);
    EXPECT_TRUE(boot()->Pending(Flag::AssetBundle));
    EXPECT_TRUE(log.Contains("Boot: the asset step failed"));
    // The toast needs the package too; the status line under the logo stays readable.
    ASSERT_NE(boot()->statusText(), nullptr);
    EXPECT_TRUE(boot()->statusText()->gameObject()->activeInHierarchy());
    EXPECT_EQ(boot()->statusText()->text().rfind("资源加载失败，请重新启动游戏：", 0), 0u)
        << boot()->statusText()->text();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    Frames(200);
    EXPECT_FALSE(InGame());
    EXPECT_EQ(boot()->initialParams(), static_cast<int>(Flag::AssetBundle));
}

TEST_F(BootTest, AGameSceneThatCannotBeLoadedIsToldAndTheConsentIsNotStored) {
    // A copy of the game's package without the scene "Game".
    const std::string root = ScratchFolder("no-game-scene");
    std::filesystem::copy(engine::Paths::Join(engine::Paths::assetRoot(), "Default"), root + "/Default",
                          std::filesystem::copy_options::recursive);
    {
        std::ifstream in(root + "/Default/manifest.json");
        nlohmann::json manifest = nlohmann::json::parse(in);
        auto& entries = manifest["entries"];
        entries.erase(std::remove_if(entries.begin(), entries.end(),
                                     [](const nlohmann::json& e) { return e["location"] == "Game"; }),
                      entries.end());
        std::ofstream(root + "/Default/manifest.json") << manifest.dump(1);
    }
    engine::Paths::SetAssetRoot(root);
    store_->QueueLogin(LoginResult::Success(Account()));
    store_->QueueCompliance(500, "");
    engine::LogCapture log;
    StartGame();
    WaitForLoginControls();
    TickConsent();
    TapLogin();
    ASSERT_TRUE(RunUntil([this] { return boot()->initialParams() == 0; }, 200));
    Frames(5);
    EXPECT_FALSE(InGame());
    EXPECT_TRUE(log.Contains("Boot: the scene \"Game\" cannot be loaded"));
    EXPECT_TRUE(boot()->statusText()->gameObject()->activeInHierarchy());
    EXPECT_EQ(boot()->statusText()->text().rfind("进入游戏失败，请重新启动游戏：", 0), 0u);
    EXPECT_TRUE(Toasted(boot()->statusText()->text()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Quor::Boot::kPref_TermsPrivacyPolicy));
}

}  // namespace
}  // namespace startuptest

namespace startuptest {
namespace {

// What the player sees, drawn by the headless backend: the login screen, a toast over it, and "Game".
class BootScreenshotTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        MakeEngine(engine::BackendKind::Headless);
    }
    engine::PixelBuffer Shot(const std::string& name) {
        engine::PixelBuffer image;
        EXPECT_TRUE(engine_->Screenshot(image));
        image.SavePNG(quor::test::ScratchFile(name));
        return image;
    }
    // The pixel under the centre of an object, as 8-bit channels.
    static engine::Color At(const engine::PixelBuffer& image, engine::Vector2 screen) {
        const int x = static_cast<int>(screen.x);
        const int y = image.height() - 1 - static_cast<int>(screen.y);
        return image.GetColor(x, y);
    }
    static bool Reddish(engine::Color c) { return c.r > 0.8f && c.g < 0.5f && c.b < 0.5f; }
};

TEST_F(BootScreenshotTest, TheLoginScreenThenAToastThenTheSceneGame) {
    store_->QueueLogin(LoginResult::Success(Account()));
    store_->QueueCompliance(500, "");
    StartGame();
    WaitForLoginControls();
    Frames(2);
    engine::PixelBuffer login = Shot("startup-login.png");
    ASSERT_EQ(login.width(), 540);
    const engine::Color button = At(login, *engine_->ScreenPositionOf(*boot()->loginButton()->gameObject()));
    EXPECT_NEAR(button.r, 0.25f, 0.03f);
    EXPECT_NEAR(button.b, 0.95f, 0.03f);
    const engine::Color star = At(login, *engine_->ScreenPositionOf(*boot()->logo()->gameObject()));
    EXPECT_GT(star.r, 0.9f);  // the logo's golden star, fully faded in
    EXPECT_GT(star.g, 0.7f);

    TapLogin();  // without consent
    Frames(2);
    engine::PixelBuffer toast = Shot("startup-toast.png");
    // The toast's red text crosses the band 150 px above the middle of the screen.
    int red = 0;
    for (int y = 420; y < 480; ++y) {
        for (int x = 0; x < toast.width(); ++x) red += Reddish(toast.GetColor(x, y)) ? 1 : 0;
    }
    EXPECT_GT(red, 200);
    int redBefore = 0;
    for (int y = 420; y < 480; ++y) {
        for (int x = 0; x < login.width(); ++x) redBefore += Reddish(login.GetColor(x, y)) ? 1 : 0;
    }
    EXPECT_EQ(redBefore, 0);

    TickConsent();
    TapLogin();
    ASSERT_TRUE(RunUntil([this] { return InGame(); }, 300));
    Frames(2);
    engine::PixelBuffer game = Shot("startup-game.png");
    // A new player lands in the tutorial battle, greeted by its first dialog over the dimmed battlefield:
    // dark grey flagstones, the player's blue body in the middle, the navy dialog box near the bottom.
    const engine::Color field = At(game, {200, 900});
    EXPECT_LT(field.r, 0.2f);
    EXPECT_NEAR(field.g, field.b, 0.05f);
    const engine::Color player = At(game, {270, 600});
    EXPECT_GT(player.b, player.r + 0.15f);
    const engine::Color dialog = At(game, {270, 150});
    EXPECT_GT(dialog.b, dialog.r + 0.1f);
}

// ---- Template registration ----

// What the registered "EventText" writes of a consent line: its template fields and their values.
nlohmann::json WrittenEventText() {
    engine::GameObject* line = engine::GameObject::CreateUI("Consent");
    auto* text = line->AddComponent<Quor::EventText>();
    text->set_fontSize(30);
    text->set_horizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    text->set_text("我已阅读并同意<E=Url>用户协议_https://quor.example.com/agreement.html</E>");
    nlohmann::json written = nlohmann::json::object();
    engine::ui::TemplateWriter writer(written, *line);
    engine::ui::TemplateRegistry::Find("EventText")->write(*text, writer);
    engine::GameObject::DestroyImmediate(line);
    return written;
}

// Why the start-up scene's registration, made alone on an empty registry, does not give the keyword-link
// text its own full schema; empty when it does.
std::string StartupRegistrationProblems() {
    using engine::ui::TemplateRegistry;
    if (TemplateRegistry::Find("Boot") != nullptr || TemplateRegistry::Find("EventText") != nullptr)
        return "the registry already held the start-up types\n";
    engine::EngineOptions options;
    options.backend = engine::BackendKind::Null;
    options.fixedStep = true;
    engine::Engine engine(options);

    Quor::Boot::RegisterTemplate();
    if (TemplateRegistry::Find("EventText") == nullptr) return "no \"EventText\" was registered\n";
    const nlohmann::json fromBoot = WrittenEventText();
    Quor::EventText::RegisterTemplateType();  // the keyword-link text's own schema
    const nlohmann::json full = WrittenEventText();

    std::string problems;
    for (const auto& [field, value] : full.items()) {
        if (!fromBoot.contains(field)) {
            problems += "missing field " + field + "\n";
        } else if (fromBoot[field] != value) {
            problems += "field " + field + " is " + fromBoot[field].dump() + ", not " + value.dump() + "\n";
        }
    }
    for (const char* field : {"horizontalOverflow", "text", "fontSize", "alignment", "color"}) {
        if (!full.contains(field)) problems += "the full schema has no " + std::string(field) + "\n";
    }
    if (fromBoot.value("text", "").find("<E=Url>") == std::string::npos)
        problems += "the text is not written as its markup\n";
    if (fromBoot.value("horizontalOverflow", "") != "Overflow")
        problems += "horizontalOverflow is not Overflow\n";
    return problems;
}

TEST(BootTemplateTest, TheStartUpRegistrationAloneGivesTheKeywordLinkTextItsFullSchema) {
    // The template registry is process-wide and other tests of this program fill it: the check runs in a
    // process of its own, started afresh.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            const std::string problems = StartupRegistrationProblems();
            std::fputs(problems.c_str(), stderr);
            std::fflush(stderr);
            std::_Exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace startuptest
