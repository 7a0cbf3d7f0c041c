#include "engine/platform/store/ScriptedStorePlatform.h"

namespace engine::store {

bool ScriptedStorePlatform::Init(const std::string& clientId, const std::string& clientToken,
                                 const StoreOptions& options, std::string* error) {
    ++initCalls_;
    clientId_ = clientId;
    clientToken_ = clientToken;
    options_ = options;
    if (!initFailure_.empty()) {
        if (error) *error = initFailure_;
        initialised_ = false;
        return false;
    }
    initialised_ = true;
    return true;
}

void ScriptedStorePlatform::BeginLogin(const std::vector<std::string>& scopes) {
    loginScopes_.push_back(scopes);
    if (logins_.empty()) {
        waiting_ = true;
        return;
    }
    LoginResult next = std::move(logins_.front());
    logins_.pop_front();
    FinishLogin(std::move(next));
}

void ScriptedStorePlatform::ResolveLogin(LoginResult result) {
    if (!waiting_) return;
    waiting_ = false;
    FinishLogin(std::move(result));
}

void ScriptedStorePlatform::StartCompliance(const std::string& unionId) {
    complianceStarts_.push_back(unionId);
    if (complianceQueue_.empty()) return;
    ComplianceResult next = std::move(complianceQueue_.front());
    complianceQueue_.pop_front();
    ReportCompliance(next.code, std::move(next.message));
}

}  // namespace engine::store
