// The store platform on a Linux desktop: a local account that signs in at once and passes the
// compliance check, so a player without the store's SDK still gets into the game.
//
// The account's name is the user's login name ($USER, else "玩家"); its avatar is
// "<data folder>/store/avatar.png" when that file exists (as a file:// address), else none; its union
// id is a random id kept in "<data folder>/store/union_id", so it stays the same for one data folder.
// Compliance answers 500 for the signed-in account and kComplianceNotSignedIn otherwise. The client
// id and token are accepted and not kept. Owned by StorePlatform::Set.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/store/StorePlatform.h"

namespace engine::store {

class LocalStorePlatform final : public StorePlatform {
  public:
    // The local service's answer to a compliance start without a matching signed-in account.
    static constexpr int kComplianceNotSignedIn = 1001;

    LocalStorePlatform() = default;

    const char* name() const override { return "local"; }
    bool Init(const std::string& clientId, const std::string& clientToken, const StoreOptions& options,
              std::string* error = nullptr) override;
    bool initialised() const override { return initialised_; }
    void StartCompliance(const std::string& unionId) override;

    const StoreOptions& options() const { return options_; }
    // The account a login gives (made, with its union id, on first use).
    StoreAccount LocalAccount() const;

  protected:
    void BeginLogin(const std::vector<std::string>& scopes) override;

  private:
    StoreOptions options_;
    bool initialised_ = false;
};

}  // namespace engine::store
