// The game's side of the store platform: set-up from the resource "client", login, the compliance check and
// the account's circular avatar.
//
// Static; what it holds (the signed-in account, the avatar, the compliance event) lives until the process
// ends. It drives the engine's store layer (engine::store::StorePlatform, the local one unless another is
// installed). Initial, called by the start-up scene, decodes the client id and token (save-text encoding),
// sets the platform up and routes every compliance result to `_onCompliance`. Login shows the toasts of a
// cancelled or failed sign-in. Once the start-up scene has gone, a compliance result other than 500 still
// reaches the player as a toast. Main thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Routine.h"
#include "engine/platform/store/StorePlatform.h"
#include "foundation/tools/EventHelper.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace Quor {

class StorePlatformHelper final {
  public:
    // The record of the text resource "client": both values in the save-text encoding.
    struct ClientData {
        std::string id;
        std::string token;
    };

    // Location of the text resource with the client id and token.
    static constexpr const char* kClientResource = "client";
    // The toasts of the two failed login outcomes ("{0}" is the error's full text).
    static constexpr const char* kToast_LoginCancelled = "用户取消登录！";
    static constexpr const char* kToast_LoginFailed = "登录失败，出现异常：{0}";

    StorePlatformHelper() = delete;

    // Reads and decodes "client", sets the platform up (region China, Simplified Chinese, no logging, the
    // compliance module without account switching or age ranges) and routes its compliance results to
    // _onCompliance. False when the resource cannot be read or decoded or the set-up fails; the reason goes
    // to the engine log (a later login then fails with the platform's own message).
    static bool Initial();
    // Parses and decodes the JSON of "client" into the clear client id and token. Throws
    // std::invalid_argument for a record without two text fields, Tools::EncryptError for a value that is
    // not save text.
    static ClientData DecodeClient(const std::string& json);

    // Signs in with the one scope "public_profile"; `result` is true once signed in. Success keeps the
    // account and starts the avatar download; a cancelled login shows "用户取消登录！", any other failure
    // "登录失败，出现异常：{0}" with the error's full text.
    static engine::Routine Login(bool& result);
    // Starts the compliance check for the signed-in account's union id (logged and skipped without one).
    static void Compliance();
    // Logs out and leaves the compliance service, ignoring any error; the account and avatar are forgotten.
    static void Logout();

    // Downloads the account's avatar in the background and makes Avatar() from it; nothing without an
    // address. A failed download leaves Avatar() empty.
    static void Get_AvatarAsync();
    // The circular cut-out of `source`: an n × n picture, n the smaller side, whose pixels outside the
    // inscribed circle are transparent black; null for an empty source.
    static std::shared_ptr<engine::Texture2D> CreateCircularTexture(const engine::Texture2D& source);

    // The signed-in account (its union id, display name and avatar address), or null.
    static const engine::store::StoreAccount* StorePlatformAccount();
    // The circular avatar once downloaded, else null.
    static std::shared_ptr<engine::Sprite> Avatar();
    // Raised for every compliance result the platform reports: (code, message).
    static Tools::EventHelper::Event<int, std::string>& _onCompliance();

    // Forgets the account, the avatar and every removable compliance listener (tests).
    static void Reset();
};

}  // namespace Quor
