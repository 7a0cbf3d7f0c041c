#include "engine/platform/store/StorePlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/store/LocalStorePlatform.h"
#include "engine/platform/web/MainThread.h"

namespace engine::store {
namespace {

std::unique_ptr<StorePlatform>& Installed() {
    static std::unique_ptr<StorePlatform> platform;
    return platform;
}

}  // namespace

StorePlatform::~StorePlatform() = default;

void StorePlatform::Login(const std::vector<std::string>& scopes, LoginCallback done) {
    if (loginOpen_) {
        MainThread::Post([done = std::move(done)] {
            if (done) done(LoginResult::Failure("a login is already in progress"));
        });
        return;
    }
    loginOpen_ = true;
    awaitingAnswer_ = true;
    loginDone_ = std::move(done);
    BeginLogin(scopes);
}

void StorePlatform::FinishLogin(LoginResult result) {
    if (!awaitingAnswer_) {
        Log::Warning("Store platform: a login answer came with no login waiting for one; ignored.");
        return;
    }
    awaitingAnswer_ = false;
    LoginCallback done = std::move(loginDone_);
    loginDone_ = nullptr;
    std::weak_ptr<int> life = life_;
    MainThread::Post([this, life, result = std::move(result), done = std::move(done)] {
        if (!life.expired()) {
            loginOpen_ = false;
            if (result.kind == LoginResultKind::Success) {
                account_ = result.account;
                signedIn_ = true;
            }
        }
        if (done) done(result);
    });
}

void StorePlatform::Logout() {
    account_ = {};
    signedIn_ = false;
    OnLogout();
}

void StorePlatform::ReportCompliance(int code, std::string message) {
    std::weak_ptr<int> life = life_;
    MainThread::Post([this, life, code, message = std::move(message)] {
        if (life.expired() || !compliance_) return;
        ComplianceCallback receiver = compliance_;  // the receiver may replace itself while it runs
        receiver(code, message);
    });
}

std::shared_ptr<web::TextureRequest> StorePlatform::GetAvatar(const std::string& url,
                                                              web::TextureRequest::Callback done) {
    return web::TextureRequest::Get(url, std::move(done));
}

StorePlatform& StorePlatform::Get() {
    auto& p = Installed();
    if (!p) p = std::make_unique<LocalStorePlatform>();
    return *p;
}

void StorePlatform::Set(std::unique_ptr<StorePlatform> platform) {
    Installed() = std::move(platform);
}

}  // namespace engine::store
