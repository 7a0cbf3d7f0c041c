// The start-up scene's controlling component: set-up of what outlives scenes, then three steps to the game.
//
// Boot sits on the root of the start-up scene's template. On waking it prepares the persistent parts (frame
// rate, the timed-action hosts, the camera, floating text, the store platform); before its first frame it
// fades the logo in and starts, side by side, the asset step (the package "Default" and the data
// registries), and the scene loader. The login step runs when the player taps the login button with the
// consent box ticked, and the compliance step when the platform reports 500. Each finished step clears one
// bit of m_initialParams; at 0 the scene "Game" is loaded from the package (the start-up scene goes away with
// this component) and the consent is remembered. Every failure on the way is told to the player as a toast.
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "foundation/assets/BundleHelper.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class Image;
class Text;
class Toggle;
}  // namespace ui
}  // namespace engine

namespace Quor {

class EventText;

class Boot : public engine::Component {
  public:
    // The start-up flags: a set bit is a step still pending.
    enum class InitialParams : std::uint8_t {
        InitialComplete = 0,
        AssetBundle = 1,
        Login = 2,
        Compliance = 4
    };

    static constexpr const char* kPref_TermsPrivacyPolicy = "TermsPrivacyPolicy";
    static constexpr const char* kSceneName = "Game";
    static constexpr const char* kToast_NoConsent = "请勾选同意《用户协议》《隐私协议》后登录";
    // Start-up failures the player would otherwise only see as a start screen that never moves on.
    static constexpr const char* kToast_AssetFailed = "资源加载失败，请重新启动游戏：{0}";
    static constexpr const char* kToast_SceneFailed = "进入游戏失败，请重新启动游戏：{0}";
    static constexpr float kLogoFadeInSeconds = 2.0f;
    static constexpr float kLogoFadeOutSeconds = 1.5f;

    // Registers the template component "Boot" with its fields (safe to call more than once).
    static void RegisterTemplate();

    Boot();
    ~Boot() override;

    // ---- Start-up state ----
    std::uint8_t initialParams() const { return m_initialParams; }
    // True while the step of `param` is pending.
    bool Pending(InitialParams param) const;
    // The consent line as set when the login controls appear.
    std::string ConsentText() const;

    // ---- Life cycle ----
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    // ---- Handlers ----
    // A tap on the login button: without consent only the toast; otherwise the platform login (the button
    // is not interactable meanwhile), and on success the compliance check.
    void OnClick_Login();
    // A compliance result: 500 fades the logo out and then clears the compliance bit; any other code shows
    // its message and start-up keeps waiting.
    void OnCompliance(int code, std::string message);

    // ---- Parts of the scene (template fields) ----
    engine::GameObject* ui() const { return m_go_ui.get(); }
    engine::ui::Button* loginButton() const { return m_button_storeLogin.get(); }
    engine::ui::Toggle* consentToggle() const { return m_toggle_termsPrivacyPolicy.get(); }
    EventText* consentText() const { return m_eventText_termsPrivacyPolicy.get(); }
    engine::ui::Image* logo() const { return m_image_logo.get(); }
    // A line under the logo that keeps a start-up failure on screen after its toast has gone (optional).
    engine::ui::Text* statusText() const { return m_text_status.get(); }
    float cameraLerp() const { return m_cameraLerp; }
    BundleHelper::BundleMode bundleMode() const { return m_bundleMode; }
    // The web addresses behind the two consent links (settings of the scene).
    const std::string& userAgreementUrl() const { return m_url_userAgreement; }
    const std::string& privacyPolicyUrl() const { return m_url_privacyPolicy; }

  private:
    void ShowLoginControls();
    void LeaveCompliance();
    void SetLoginControlsActive(bool active);
    void Clear(InitialParams param);
    // Tells the player that start-up cannot go on: a toast, and the status line when the scene has one.
    void ShowFailure(const std::string& text);
    engine::Routine InitialBundle();
    engine::Routine LoginStep();
    // Runs on the engine's own task host, so the continuation after the scene switch (which destroys this
    // component) still runs; it stops when the component is gone before the flags clear.
    static engine::Routine LoadScene(engine::Ref<Boot> boot);
    static void ShowFailure(const engine::Ref<Boot>& boot, const std::string& text);

    BundleHelper::BundleMode m_bundleMode = BundleHelper::BundleMode::离线;
    engine::Ref<engine::GameObject> m_go_ui;
    engine::Ref<engine::ui::Button> m_button_storeLogin;
    engine::Ref<engine::ui::Toggle> m_toggle_termsPrivacyPolicy;
    engine::Ref<EventText> m_eventText_termsPrivacyPolicy;
    float m_cameraLerp = 3;
    engine::Ref<engine::ui::Image> m_image_logo;
    std::uint8_t m_initialParams = 7;
    engine::Ref<engine::ui::Text> m_text_status;

    // Addresses without "_" keep the link markup unambiguous for any parser of link bodies.
    std::string m_url_userAgreement = "https://quor.example.com/agreement.html";
    std::string m_url_privacyPolicy = "https://quor.example.com/privacy.html";
    bool m_loginRunning = false;
    bool m_complianceSubscribed = false;
};

}  // namespace Quor
