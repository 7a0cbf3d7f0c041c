// A store platform for tests: the test queues each login and compliance outcome, or answers an open
// login itself, and reads back every call the game made.
//
// A login takes the next queued outcome; with none queued it stays open until ResolveLogin. Each
// compliance start reports the next queued result (none queued: nothing is reported), and
// RaiseCompliance reports one at any time, as the real service may. Answers arrive on a later frame
// like the real thing. The credentials passed to Init are kept in memory only, for assertions.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/store/StorePlatform.h"

namespace engine::store {

class ScriptedStorePlatform final : public StorePlatform {
  public:
    struct ComplianceResult {
        int code = kCompliancePassed;
        std::string message;
    };

    // ---- Scripting ----
    // Init fails with this reason (empty: Init succeeds).
    void SetInitFailure(std::string reason) { initFailure_ = std::move(reason); }
    void QueueLogin(LoginResult result) { logins_.push_back(std::move(result)); }
    void QueueCompliance(int code, std::string message) {
        complianceQueue_.push_back({code, std::move(message)});
    }
    // Answers the login that is waiting (no effect without one).
    void ResolveLogin(LoginResult result);
    bool loginWaiting() const { return waiting_; }
    // Reports a compliance result unasked (on a later frame, as the service would).
    void RaiseCompliance(int code, std::string message) { ReportCompliance(code, std::move(message)); }

    // ---- What happened ----
    int initCalls() const { return initCalls_; }
    const std::string& lastClientId() const { return clientId_; }
    const std::string& lastClientToken() const { return clientToken_; }
    const StoreOptions& lastOptions() const { return options_; }
    const std::vector<std::vector<std::string>>& loginScopes() const { return loginScopes_; }
    const std::vector<std::string>& complianceStarts() const { return complianceStarts_; }
    int logoutCalls() const { return logoutCalls_; }

    const char* name() const override { return "scripted"; }
    bool Init(const std::string& clientId, const std::string& clientToken, const StoreOptions& options,
              std::string* error = nullptr) override;
    bool initialised() const override { return initialised_; }
    void StartCompliance(const std::string& unionId) override;

  protected:
    void BeginLogin(const std::vector<std::string>& scopes) override;
    void OnLogout() override { ++logoutCalls_; }

  private:
    std::string initFailure_;
    std::deque<LoginResult> logins_;
    std::deque<ComplianceResult> complianceQueue_;
    bool waiting_ = false;
    bool initialised_ = false;
    int initCalls_ = 0;
    std::string clientId_;
    std::string clientToken_;
    StoreOptions options_;
    std::vector<std::vector<std::string>> loginScopes_;
    std::vector<std::string> complianceStarts_;
    int logoutCalls_ = 0;
};

}  // namespace engine::store
