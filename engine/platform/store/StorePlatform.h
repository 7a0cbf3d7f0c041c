// The store platform's account service as the game sees it: set-up, login, the minors' play-time
// compliance check, and the account's avatar picture.
//
// A phone build talks to the store's SDK; this layer keeps to what the game needs of it, with one
// implementation chosen once at start (StorePlatform::Set): LocalStorePlatform lets a player on Linux
// in with a local account, ScriptedStorePlatform lets tests choose every outcome. Like the SDK, every
// answer arrives on a later frame of the main thread, never inside the call. Compliance results go to
// the one compliance callback, whenever the service reports one. Client id, token and union id are
// never written to the log. The selected platform is owned by this class.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/web/TextureRequest.h"

namespace engine::store {

enum class Region { China, Global };

// The compliance module's own options.
struct ComplianceOptions {
    bool showSwitchAccount = false;  // offer an account switch from the compliance dialog
    bool showAgeRange = false;       // ask for an age range instead of an identity check
};

struct StoreOptions {
    Region region = Region::China;
    std::string language = "zh-Hans";
    bool logging = false;
    ComplianceOptions compliance;
};

struct StoreAccount {
    std::string name;       // display name
    std::string avatarUrl;  // may be empty
    std::string unionId;    // the account's id across the platform's apps; a credential, never logged
};

enum class LoginResultKind { Success, Cancel, Failure };

struct LoginResult {
    LoginResultKind kind = LoginResultKind::Failure;
    StoreAccount account;  // set on Success
    std::string message;   // the error's full text on Failure

    static LoginResult Success(StoreAccount account) {
        return {LoginResultKind::Success, std::move(account), {}};
    }
    static LoginResult Cancel() { return {LoginResultKind::Cancel, {}, {}}; }
    static LoginResult Failure(std::string message) {
        return {LoginResultKind::Failure, {}, std::move(message)};
    }
};

// The scope that gives the account's name, avatar and union id.
inline constexpr const char* kPublicProfileScope = "public_profile";
// The compliance result that lets the player in; every other code is the service's own.
inline constexpr int kCompliancePassed = 500;

class StorePlatform {
  public:
    using LoginCallback = std::function<void(const LoginResult&)>;
    using ComplianceCallback = std::function<void(int code, const std::string& message)>;

    virtual ~StorePlatform();
    StorePlatform(const StorePlatform&) = delete;
    StorePlatform& operator=(const StorePlatform&) = delete;

    virtual const char* name() const = 0;
    // Sets the service up. False (with the reason in `error`) when it cannot be used.
    virtual bool Init(const std::string& clientId, const std::string& clientToken,
                      const StoreOptions& options, std::string* error = nullptr) = 0;
    virtual bool initialised() const = 0;
    // Signs in with the given scopes; `done` runs once on a later frame. A login asked for while
    // another is still open fails at once ("a login is already in progress"), so one button pressed
    // twice cannot start two sign-ins.
    void Login(const std::vector<std::string>& scopes, LoginCallback done);
    bool loginInProgress() const { return loginOpen_; }
    // The signed-in account, or null.
    const StoreAccount* account() const { return signedIn_ ? &account_ : nullptr; }
    // Signs out and leaves the compliance service; never fails.
    void Logout();

    // Where compliance results go (replacing the previous receiver; an empty one drops them). A result
    // is handed to whatever receiver is set when it arrives.
    void SetComplianceCallback(ComplianceCallback callback) { compliance_ = std::move(callback); }
    // Starts the compliance check for the account with `unionId`; results come to the callback.
    virtual void StartCompliance(const std::string& unionId) = 0;

    // Downloads an avatar picture through the web layer (see TextureRequest).
    std::shared_ptr<web::TextureRequest> GetAvatar(const std::string& url,
                                                   web::TextureRequest::Callback done = {});

    // The platform in use (a LocalStorePlatform unless another was installed); nullptr goes back to it.
    static StorePlatform& Get();
    static void Set(std::unique_ptr<StorePlatform> platform);

  protected:
    StorePlatform() = default;
    // Starts the platform's own sign-in; it answers once with FinishLogin (now or later).
    virtual void BeginLogin(const std::vector<std::string>& scopes) = 0;
    virtual void OnLogout() {}
    // Answers the open login (once): keeps the account on success and reports on a later frame.
    void FinishLogin(LoginResult result);
    // Reports a compliance result on a later frame.
    void ReportCompliance(int code, std::string message);

  private:
    ComplianceCallback compliance_;
    LoginCallback loginDone_;
    StoreAccount account_;
    bool signedIn_ = false;
    bool loginOpen_ = false;                                // from Login until its answer has been delivered
    bool awaitingAnswer_ = false;                           // from Login until the platform has answered
    std::shared_ptr<int> life_ = std::make_shared<int>(0);  // posted answers check it is still there
};

}  // namespace engine::store
