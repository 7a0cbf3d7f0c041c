/*
 * Stands between the store platform's callbacks and the game, with one state for the whole
 * process: the account, the avatar and the compliance event. Initial comes first, since it sets up
 * the platform and routes compliance results into the event. Login turns the platform's callback
 * into a wait, stores the account and starts the avatar download on the side; Compliance then
 * needs that account. Logout forgets the account and avatar but keeps the listeners, while Reset
 * drops those too.
 */
#include "startup/StorePlatformHelper.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/web/TextureRequest.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/tools/EncryptHelper.h"
#include "ui/text/FlyHelper.h"

namespace Quor {
namespace {

struct StoreState {
    // Empty means nobody is signed in; StorePlatformAccount turns that into a null pointer.
    std::optional<engine::store::StoreAccount> account;
    std::shared_ptr<engine::Sprite> avatar;
    Tools::EventHelper::Event<int, std::string> onCompliance;
};

// Built on first use and kept until the process ends, so references to the event stay valid across
// scene changes.
StoreState& State() {
    static StoreState state;
    return state;
}

std::string Format(std::string text, const std::string& value) {
    const std::string::size_type at = text.find("{0}");
    if (at != std::string::npos) text.replace(at, 3, value);
    return text;
}

// An empty string counts as blank too, as the loop finds nothing to object to.
bool Blank(const std::string& text) {
    for (char c : text) {
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r' && c != '\f' && c != '\v') return false;
    }
    return true;
}

// Polls the download once per frame, then makes the avatar (or leaves it empty) and lets the request go.
engine::Routine AvatarDownload(std::shared_ptr<engine::web::TextureRequest> request) {
    // The raw pointer is good for the whole wait because the coroutine's parameter still owns the
    // request.
    engine::WaitUntil finished([raw = request.get()] { return raw->isDone(); });
    co_await finished;
    // A reference into the request, so the request may be released only after the last use of the
    // result.
    const engine::web::TextureResult& result = request->result();
    if (result.ok && result.texture) {
        std::shared_ptr<engine::Texture2D> circle =
            StorePlatformHelper::CreateCircularTexture(*result.texture);
        // A picture with no pixels gives no circle, and the stored avatar then stays as it was.
        if (circle) State().avatar = engine::Sprite::Create(std::move(circle), {0.5f, 0.5f});
    } else {
        engine::Log::Warning("StorePlatformHelper: the avatar could not be downloaded: " + result.error);
    }
    request.reset();
}

}  // namespace

// Both failures are logged and reported as false. An unusable client record stops before the
// platform is touched, whereas a failed Init still leaves the compliance callback registered.
bool StorePlatformHelper::Initial() {
    ClientData client;
    try {
        std::shared_ptr<engine::TextAsset> resource =
            BuiltinResources::Load<engine::TextAsset>(kClientResource);
        client = DecodeClient(resource->text());
    } catch (const std::exception& e) {
        engine::Log::Error(
            std::string("StorePlatformHelper.Initial: the resource \"client\" cannot be used: ") + e.what());
        return false;
    }

    engine::store::StoreOptions options;
    options.region = engine::store::Region::China;
    options.language = "zh-Hans";
    options.logging = false;
    options.compliance.showSwitchAccount = false;
    options.compliance.showAgeRange = false;

    engine::store::StorePlatform& platform = engine::store::StorePlatform::Get();
    std::string error;
    const bool ready = platform.Init(client.id, client.token, options, &error);
    platform.SetComplianceCallback([](int code, const std::string& message) {
        StoreState& state = State();
        // Listeners hear the result before the fallback is considered. While Boot is subscribed it
        // shows the message itself, and the count keeps a second toast from appearing.
        state.onCompliance.Invoke(code, message);
        // After the start-up scene has gone nobody listens for the gate any more; a later result (a play-time
        // limit, for example) must still reach the player.
        if (code != engine::store::kCompliancePassed && state.onCompliance.NonPersistentActionCount() == 0) {
            FlyHelper::Create(message);
        }
    });
    if (!ready) {
        engine::Log::Error("StorePlatformHelper.Initial: the store platform cannot be set up: " + error);
        return false;
    }
    return true;
}

// Throws std::invalid_argument when the record has the wrong shape, and lets errors from Decrypt
// through; Initial catches both kinds as std::exception.
StorePlatformHelper::ClientData StorePlatformHelper::DecodeClient(const std::string& json) {
    // The last argument turns off parse exceptions, so malformed text arrives as a discarded value
    // and gets the same error as a record that is not an object.
    nlohmann::json record = nlohmann::json::parse(json, nullptr, false);
    if (record.is_discarded() || !record.is_object())
        throw std::invalid_argument("the record is not a JSON object");
    // Names the missing field in the error: a record with "id" but no "token", or with a number as
    // its token, fails with "token" in the message.
    auto text = [&](const char* field) {
        auto found = record.find(field);
        if (found == record.end() || !found->is_string()) {
            throw std::invalid_argument(std::string("the record has no text field \"") + field + "\"");
        }
        return found->get<std::string>();
    };
    ClientData clear;
    clear.id = Tools::EncryptHelper::Decrypt(text("id"));
    clear.token = Tools::EncryptHelper::Decrypt(text("token"));
    return clear;
}

// The caller's bool must outlive this routine, as it is written after the wait. It turns true only
// on success; cancel and failure leave it false and show a toast.
engine::Routine StorePlatformHelper::Login(bool& result) {
    result = false;
    // Shared with the callback, so an answer that comes after this coroutine has been destroyed
    // still has somewhere valid to go.
    auto answer = std::make_shared<std::optional<engine::store::LoginResult>>();
    engine::store::StorePlatform::Get().Login({engine::store::kPublicProfileScope},
                                              [answer](const engine::store::LoginResult& r) { *answer = r; });
    engine::WaitUntil answered([raw = answer.get()] { return raw->has_value(); });
    co_await answered;

    // The first star goes through the shared pointer, the second through the optional, which holds
    // a value because the wait has ended.
    const engine::store::LoginResult& login = **answer;
    switch (login.kind) {
        case engine::store::LoginResultKind::Success:
            State().account = login.account;
            // Reads the account stored just above, so the order matters. The picture is not waited
            // for, and sign-in succeeds whether or not it arrives.
            Get_AvatarAsync();
            result = true;
            break;
        case engine::store::LoginResultKind::Cancel:
            FlyHelper::Create(kToast_LoginCancelled);
            break;
        case engine::store::LoginResultKind::Failure:
            FlyHelper::Create(Format(kToast_LoginFailed, login.message));
            break;
    }
}

// Only starts the check. The result comes later through the callback set in Initial.
void StorePlatformHelper::Compliance() {
    const engine::store::StoreAccount* account = StorePlatformAccount();
    if (account == nullptr) {
        engine::Log::Error("StorePlatformHelper.Compliance: no account is signed in");
        return;
    }
    engine::store::StorePlatform::Get().StartCompliance(account->unionId);
}

// The local account and avatar are dropped even if the platform throws a standard exception, so
// the game counts as signed out either way.
void StorePlatformHelper::Logout() {
    try {
        engine::store::StorePlatform::Get().Logout();
    } catch (const std::exception& e) {
        engine::Log::Warning(std::string("StorePlatformHelper.Logout: ") + e.what());
    }
    State().account.reset();
    State().avatar.reset();
}

void StorePlatformHelper::Get_AvatarAsync() {
    const engine::store::StoreAccount* account = StorePlatformAccount();
    if (account == nullptr || Blank(account->avatarUrl)) return;
    engine::Engine* engine = engine::Engine::current();
    if (engine == nullptr) return;
    std::shared_ptr<engine::web::TextureRequest> request =
        engine::store::StorePlatform::Get().GetAvatar(account->avatarUrl);
    // Runs on the engine's task host and not on a component, so the download can go on after the
    // start-up scene has gone.
    engine->routines().StartTask(AvatarDownload(std::move(request)));
}

// Squeezes the whole picture into a square of the shorter side, without cropping, and keeps the
// inscribed circle. For a 200 by 100 source, n is 100 and c is 50: target pixel (50, 50) reads
// source pixel (100, 50).
std::shared_ptr<engine::Texture2D> StorePlatformHelper::CreateCircularTexture(
    const engine::Texture2D& source) {
    const int width = source.width();
    const int height = source.height();
    const int n = std::min(width, height);
    if (n <= 0) return nullptr;
    engine::PixelBuffer picture(n, n, 0);
    const float c = static_cast<float>(n) / 2;
    auto sourceIndex = [](float at, int size) {
        // Nearest whole number, ties to the even one, kept inside the picture.
        const int rounded = static_cast<int>(std::nearbyint(at));
        return std::clamp(rounded, 0, size - 1);
    };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const float di = static_cast<float>(i) - c;
            const float dj = static_cast<float>(j) - c;
            // Comparing squares avoids a root. With c = 50 the corner (0, 0) gives 5000 > 2500 and
            // is skipped, while row 50, column 0 gives exactly 2500 and is kept.
            if (di * di + dj * dj > c * c) continue;  // stays transparent black
            const int x =
                sourceIndex(static_cast<float>(j) / static_cast<float>(n) * static_cast<float>(width), width);
            const int y = sourceIndex(
                static_cast<float>(i) / static_cast<float>(n) * static_cast<float>(height), height);
            picture.SetPixel(j, i, source.image().GetPixel(x, y));
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(std::move(picture), "Avatar");
    texture->Apply();
    return texture;
}

// The pointer leads into the shared state: do not keep it past a Logout or Reset, which empty the
// account.
const engine::store::StoreAccount* StorePlatformHelper::StorePlatformAccount() {
    const std::optional<engine::store::StoreAccount>& account = State().account;
    return account ? &*account : nullptr;
}

// Null until a download has finished. The caller gets its own share, so a sprite on display
// survives a Logout.
std::shared_ptr<engine::Sprite> StorePlatformHelper::Avatar() {
    return State().avatar;
}

Tools::EventHelper::Event<int, std::string>& StorePlatformHelper::_onCompliance() {
    return State().onCompliance;
}

// The callback registered with the platform stays, so a later result other than a pass is shown as
// a toast until someone subscribes again.
void StorePlatformHelper::Reset() {
    StoreState& state = State();
    state.account.reset();
    state.avatar.reset();
    state.onCompliance.RemoveAllListener();
}

}  // namespace Quor
