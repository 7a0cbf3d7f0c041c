/*
 * Drives start-up as separate steps that meet only in m_initialParams. The mask starts at 7; if
 * the assets finish first it goes to 6, then 4 after sign-in and 0 after compliance, and the asset
 * step may just as well finish last. Awake wires the button and the compliance event, Start
 * launches the asset coroutine and the scene task, and taps and platform callbacks do the rest.
 * LoginStep asks for the compliance check, whose answer comes back through OnCompliance. The fades
 * and the scene task hold an engine::Ref to the component and look it up again before touching it.
 */
#include "startup/Boot.h"

#include <exception>
#include <utility>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "engine/text/Text.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/canvas/Image.h"
#include "engine/ui/templates/Template.h"
#include "engine/ui/templates/TemplateRegistry.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/tools/CoroutineHelper.h"
#include "foundation/tools/Listener.h"
#include "startup/StorePlatformHelper.h"
#include "ui/text/EventText.h"
#include "ui/text/FlyHelper.h"

namespace Quor {
namespace {

// Only the first "{0}" is filled, and text without one comes back unchanged. The inserted value is
// not scanned again, so an error message that itself holds "{0}" is shown as it is.
std::string Format(std::string text, const std::string& value) {
    const std::string::size_type at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// Rethrowing is the way to reach the object behind an exception_ptr. The pointer must not be null;
// both callers test theirs first.
std::string Describe(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

// Switches the whole object, not just the component. A field the template left empty is skipped,
// so a scene may lack any of the login controls.
void SetObjectActive(engine::Component* component, bool active) {
    if (component != nullptr) component->gameObject()->SetActive(active);
}

// Subscribing and unsubscribing each build a fresh listener here, so removal has to match on the
// object and method, not on the listener first added. Keep both going through this function, or
// the two could drift apart.
Tools::Listener<int, std::string> ComplianceListener(Boot* boot) {
    return Tools::Listener<int, std::string>(boot, &Boot::OnCompliance);
}

}  // namespace

void Boot::RegisterTemplate() {
    using engine::ui::TemplateRegistry;
    if (TemplateRegistry::Find("Boot") != nullptr) return;
    // The consent line is a keyword-link text: the template holds it under that text's own schema.
    EventText::RegisterTemplateType();
    // Each name is tied to a getter and a setter, so one schema can serve both building from a
    // template and saving to one. A name changed here no longer matches templates that use the old
    // one.
    TemplateRegistry::Register<Boot>("Boot", [](auto& s, Boot& b) {
        s.template RefProp<engine::GameObject>(
            "m_go_ui", b, [](Boot& x) { return x.m_go_ui.get(); },
            [](Boot& x, engine::GameObject* go) { x.m_go_ui = go; });
        s.template RefProp<engine::ui::Button>(
            "m_button_storeLogin", b, [](Boot& x) { return x.m_button_storeLogin.get(); },
            [](Boot& x, engine::ui::Button* button) { x.m_button_storeLogin = button; });
        s.template RefProp<engine::ui::Toggle>(
            "m_toggle_termsPrivacyPolicy", b, [](Boot& x) { return x.m_toggle_termsPrivacyPolicy.get(); },
            [](Boot& x, engine::ui::Toggle* toggle) { x.m_toggle_termsPrivacyPolicy = toggle; });
        s.template RefProp<EventText>(
            "m_eventText_termsPrivacyPolicy", b,
            [](Boot& x) { return x.m_eventText_termsPrivacyPolicy.get(); },
            [](Boot& x, EventText* text) { x.m_eventText_termsPrivacyPolicy = text; });
        s.Prop(
            "m_cameraLerp", b, [](Boot& x) { return x.m_cameraLerp; },
            [](Boot& x, float v) { x.m_cameraLerp = v; });
        s.template RefProp<engine::ui::Image>(
            "m_image_logo", b, [](Boot& x) { return x.m_image_logo.get(); },
            [](Boot& x, engine::ui::Image* image) { x.m_image_logo = image; });
        s.template RefProp<engine::ui::Text>(
            "m_text_status", b, [](Boot& x) { return x.m_text_status.get(); },
            [](Boot& x, engine::ui::Text* text) { x.m_text_status = text; });
        s.Prop(
            "m_url_userAgreement", b, [](Boot& x) { return x.m_url_userAgreement; },
            [](Boot& x, std::string v) { x.m_url_userAgreement = std::move(v); });
        s.Prop(
            "m_url_privacyPolicy", b, [](Boot& x) { return x.m_url_privacyPolicy; },
            [](Boot& x, std::string v) { x.m_url_privacyPolicy = std::move(v); });
    });
}

Boot::Boot() = default;

// Covers a component that goes without OnDestroy. After OnDestroy it does nothing, because the
// subscription flag is already false.
Boot::~Boot() {
    LeaveCompliance();
}

bool Boot::Pending(InitialParams param) const {
    // InitialComplete has no bits, so asking for it gives false at all times. To test that
    // start-up is done, compare the whole mask with 0, as LoadScene does.
    return (m_initialParams & static_cast<std::uint8_t>(param)) != 0;
}

std::string Boot::ConsentText() const {
    // Link markup: key "Url", then the shown text and the address after the first "_".
    return "我已阅读并同意<E=Url>用户协议_" + m_url_userAgreement + "</E>和<E=Url>隐私协议_" +
           m_url_privacyPolicy + "</E>";
}

void Boot::Awake() {
    engine::Application::SetTargetFrameRate(60);
    if (engine::GameObject* ui = m_go_ui.get()) ui->SetActive(true);
    Tools::CoroutineHelper::Initial();
    CameraHelper::Initial(m_cameraLerp);
    FlyHelper::Initial();
    StorePlatformHelper::Initial();
    if (engine::ui::Button* button = m_button_storeLogin.get()) {
        button->onClick().AddListener([this] { OnClick_Login(); });
    }
    // Removable, and removed when this component goes (the event outlives the start-up scene).
    StorePlatformHelper::_onCompliance().AddListener_NonPersistent(ComplianceListener(this));
    // Set only after the listener is added, so that LeaveCompliance removes it once and skips a
    // component that never woke.
    m_complianceSubscribed = true;
}

// The login controls wait for the logo's two-second fade, or appear at once in a scene without a
// logo. The asset step and the scene task do not wait for either.
void Boot::Start() {
    if (engine::ui::Image* logo = m_image_logo.get()) {
        // Fully transparent white first, so the fade to alpha 1 starts from nothing.
        logo->set_color({1, 1, 1, 0});
        engine::Ref<Boot> self(this);
        engine::tween::DOFade(logo, 1, kLogoFadeInSeconds)
            ->SetEase(engine::tween::Ease::OutQuad)
            ->OnComplete([self] {
                if (Boot* boot = self.get()) boot->ShowLoginControls();
            });
    } else {
        ShowLoginControls();
    }
    // Not awaited: the player can sign in while the assets are still loading. Since each step
    // clears its own bit, it does not matter which ends first.
    StartCoroutine(InitialBundle());
    if (engine::Engine* engine = engine::Engine::current())
        engine->routines().StartTask(LoadScene(engine::Ref<Boot>(this)));
}

void Boot::OnDestroy() {
    LeaveCompliance();
}

void Boot::LeaveCompliance() {
    // The compliance event lives for the whole run; it must never call a start-up scene that has gone.
    if (!m_complianceSubscribed) return;
    StorePlatformHelper::_onCompliance().RemoveListener_NonPersistent(ComplianceListener(this));
    m_complianceSubscribed = false;
}

void Boot::ShowLoginControls() {
    SetLoginControlsActive(true);
    if (engine::ui::Toggle* toggle = m_toggle_termsPrivacyPolicy.get()) {
        // Restores the tick from an earlier run. With nothing stored the default 0 leaves the box
        // unticked, so a new player has to consent by hand.
        toggle->set_isOn(engine::PlayerPrefs::GetInt(kPref_TermsPrivacyPolicy, 0) == 1);
    }
    if (EventText* text = m_eventText_termsPrivacyPolicy.get()) {
        // A failure to set the text is only logged, which leaves the button and the toggle in use.
        try {
            text->set_text(ConsentText());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Boot: the consent text cannot be shown: ") + e.what());
        }
    }
}

void Boot::SetLoginControlsActive(bool active) {
    SetObjectActive(m_button_storeLogin.get(), active);
    SetObjectActive(m_toggle_termsPrivacyPolicy.get(), active);
    SetObjectActive(m_eventText_termsPrivacyPolicy.get(), active);
}

// Clearing Login from 7 computes 7 & 253 = 5, leaving AssetBundle and Compliance. The outer cast
// is there because ~ works on int and gives a negative number. Clearing a bit twice changes
// nothing.
void Boot::Clear(InitialParams param) {
    m_initialParams &= static_cast<std::uint8_t>(~static_cast<std::uint8_t>(param));
}

void Boot::ShowFailure(const std::string& text) {
    FlyHelper::Create(text);
    if (engine::ui::Text* status = m_text_status.get()) {
        status->set_text(text);
        status->gameObject()->SetActive(true);
    }
}

// For code that can outlive the component: with the scene gone there is no status line to write
// to, so only the toast is made.
void Boot::ShowFailure(const engine::Ref<Boot>& boot, const std::string& text) {
    if (Boot* b = boot.get()) {
        b->ShowFailure(text);
    } else {
        FlyHelper::Create(text);
    }
}

void Boot::OnClick_Login() {
    // A sign-in under way ends (or fails) before another can start; a second tap would log in twice.
    if (m_loginRunning) return;
    engine::ui::Toggle* toggle = m_toggle_termsPrivacyPolicy.get();
    // A scene without the toggle counts as no consent, so login cannot start there.
    if (toggle == nullptr || !toggle->isOn()) {
        FlyHelper::Create(kToast_NoConsent);
        return;
    }
    StartCoroutine(LoginStep());
}

engine::Routine Boot::LoginStep() {
    m_loginRunning = true;
    engine::ui::Button* button = m_button_storeLogin.get();
    if (button != nullptr) button->set_interactable(false);
    // Login writes its answer here through a reference. The variable lives in this coroutine's
    // frame, so it stays valid across the wait.
    bool signedIn = false;
    co_await StorePlatformHelper::Login(signedIn);
    // Reset before the result is looked at, so a cancelled or failed attempt can be repeated.
    m_loginRunning = false;
    // Fetched again because the button may have been destroyed during the wait, which would leave
    // the earlier pointer dangling.
    button = m_button_storeLogin.get();
    if (button != nullptr) button->set_interactable(true);
    if (!signedIn) co_return;  // the toast is shown; the controls stay for another try
    Clear(InitialParams::Login);
    SetLoginControlsActive(false);
    // Comes after Login has stored the account, which the check needs. The compliance bit stays
    // set until OnCompliance hears of a pass.
    StorePlatformHelper::Compliance();
}

void Boot::OnCompliance(int code, std::string message) {
    if (code != engine::store::kCompliancePassed) {
        FlyHelper::Create(message);
        return;
    }
    engine::Ref<Boot> self(this);
    // Used by both ways out: at once without a logo, otherwise when the fade ends. Clearing the
    // bit only then keeps the scene switch from cutting the fade short.
    auto clear = [self] {
        if (Boot* boot = self.get()) boot->Clear(InitialParams::Compliance);
    };
    engine::ui::Image* logo = m_image_logo.get();
    if (logo == nullptr) {
        clear();
        return;
    }
    engine::tween::DOFade(logo, 0, kLogoFadeOutSeconds)
        ->SetEase(engine::tween::Ease::OutQuad)
        ->OnComplete(clear);
}

engine::Routine Boot::InitialBundle() {
    m_bundleMode = BundleHelper::BundleMode::离线;
    // Carries the exception out of the handler. C++ does not allow co_await inside a catch block,
    // so the handling sits where waiting is possible.
    std::exception_ptr failure;
    try {
        // The order matters: the package has to be initialised before the readers are installed
        // into it, and they and the atlas handler are in place before AssetsHelper::Initial starts
        // loading.
        co_await BundleHelper::Initialize(m_bundleMode);
        engine::AssetPackage* package = BundleHelper::DefaultPackage();
        // Templates and scenes of the package are built by the UI template reader and the scene builder.
        engine::ui::Template::InstallInto(*package);
        SceneAssetBuilder::InstallInto(*package);
        engine::AssetPackage::SetAtlasRequestHandler(
            [](const std::string& atlasName) -> std::shared_ptr<engine::SpriteAtlas> {
                // A missing atlas is logged and answered with null, so the exception does not
                // escape into whatever code asked for it.
                try {
                    return BundleHelper::Load_Sync<engine::SpriteAtlas>(atlasName);
                } catch (const std::exception& e) {
                    engine::Log::Error(std::string("Boot: the atlas \"") + atlasName +
                                       "\" cannot be supplied: " + e.what());
                    return nullptr;
                }
            });
        co_await AssetsHelper::Initial();
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The bit stays set: the game cannot start without its package and registries.
        const std::string reason = Describe(failure);
        engine::Log::Error("Boot: the asset step failed: " + reason);
        ShowFailure(Format(kToast_AssetFailed, reason));
        co_return;
    }
    Clear(InitialParams::AssetBundle);
}

engine::Routine Boot::LoadScene(engine::Ref<Boot> boot) {
    // The predicate points at the coroutine's own parameter, which lives in its frame for the
    // whole wait. It ends the wait in two cases, component gone or mask at 0, and the check after
    // the wait tells them apart.
    engine::WaitUntil ready([at = &boot] {
        Boot* b = at->get();
        return b == nullptr ||
               b->m_initialParams == static_cast<std::uint8_t>(InitialParams::InitialComplete);
    });
    co_await ready;
    if (!boot) co_return;  // the start-up scene went away before the steps finished

    std::exception_ptr failure;
    try {
        // The switch may destroy the component, so nothing after this line uses it directly; the
        // failure path goes through the Ref.
        co_await BundleHelper::LoadSceneAsync(kSceneName);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        const std::string reason = Describe(failure);
        engine::Log::Error("Boot: the scene \"Game\" cannot be loaded: " + reason);
        ShowFailure(boot, Format(kToast_SceneFailed, reason));
        co_return;
    }
    // Stored only once the game scene has loaded, so a ticked box followed by a failed login or
    // load is not remembered.
    engine::PlayerPrefs::SetInt(kPref_TermsPrivacyPolicy, 1);
    engine::PlayerPrefs::Save();
}

}  // namespace Quor
