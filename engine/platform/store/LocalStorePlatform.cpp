#include "engine/platform/store/LocalStorePlatform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"

namespace engine::store {
namespace {

namespace fs = std::filesystem;

std::string StoreFolder() {
    return Paths::Join(Paths::persistentDataPath(), "store");
}

bool IsUnionId(const std::string& s) {
    return s.size() == 32 && std::all_of(s.begin(), s.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

std::string NewUnionId() {
    unsigned char bytes[16] = {};
    bool filled = false;
    if (std::FILE* f = std::fopen("/dev/urandom", "rb")) {
        filled = std::fread(bytes, 1, sizeof bytes, f) == sizeof bytes;
        std::fclose(f);
    }
    if (!filled) {
        std::random_device rd;
        for (auto& b : bytes) b = static_cast<unsigned char>(rd());
    }
    static const char* hex = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        id.push_back(hex[b >> 4]);
        id.push_back(hex[b & 15]);
    }
    return id;
}

// The id kept for this data folder; made and stored the first time. The value itself is never logged.
std::string UnionIdForDataFolder() {
    const std::string file = Paths::Join(StoreFolder(), "union_id");
    {
        std::ifstream in(file);
        std::string id;
        if (in >> id && IsUnionId(id)) return id;
    }
    std::string id = NewUnionId();
    std::error_code ec;
    const std::string temp = file + ".part";
    bool ok = Paths::CreateDirectories(StoreFolder());
    if (ok) {
        std::ofstream out(temp, std::ios::trunc);
        out << id << '\n';
        ok = static_cast<bool>(out.flush());
    }
    if (ok) fs::rename(temp, file, ec);
    if (!ok || ec) {
        fs::remove(temp, ec);
        Log::Warning("Local store account: the account id could not be stored; it lasts for this run only.");
    }
    return id;
}

std::string FileUrl(const std::string& path) {
    std::string url = "file://";
    for (char c : path) {
        if (c == '%' || c == ' ' || c == '?' || c == '#') {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", static_cast<unsigned char>(c));
            url += buf;
        } else {
            url.push_back(c);
        }
    }
    return url;
}

}  // namespace

bool LocalStorePlatform::Init(const std::string& clientId, const std::string& clientToken,
                              const StoreOptions& options, std::string* error) {
    (void)clientId;  // the local account needs no credentials, so none are kept
    (void)clientToken;
    (void)error;
    options_ = options;
    initialised_ = true;
    return true;
}

StoreAccount LocalStorePlatform::LocalAccount() const {
    StoreAccount account;
    const char* user = std::getenv("USER");
    account.name = user && *user ? user : "玩家";
    std::error_code ec;
    std::string avatar = Paths::Join(StoreFolder(), "avatar.png");
    if (fs::is_regular_file(avatar, ec)) account.avatarUrl = FileUrl(fs::absolute(avatar, ec).string());
    account.unionId = UnionIdForDataFolder();
    return account;
}

void LocalStorePlatform::BeginLogin(const std::vector<std::string>& scopes) {
    if (!initialised_) {
        FinishLogin(LoginResult::Failure("the store platform has not been set up"));
    } else if (std::find(scopes.begin(), scopes.end(), kPublicProfileScope) == scopes.end()) {
        FinishLogin(LoginResult::Failure("the scope public_profile is required"));
    } else {
        FinishLogin(LoginResult::Success(LocalAccount()));
    }
}

void LocalStorePlatform::StartCompliance(const std::string& unionId) {
    const StoreAccount* signedIn = account();
    if (!signedIn || unionId.empty() || signedIn->unionId != unionId)
        ReportCompliance(kComplianceNotSignedIn, "请先登录");
    else
        ReportCompliance(kCompliancePassed, "已通过防沉迷验证");
}

}  // namespace engine::store
