#include "engine/platform/web/WebTransport.h"

namespace engine::web {
namespace {

std::unique_ptr<WebTransport>& Installed() {
    static std::unique_ptr<WebTransport> transport;
    return transport;
}

}  // namespace

WebTransport& WebTransport::Get() {
    static OfflineTransport offline;
    auto& t = Installed();
    return t ? *t : offline;
}

void WebTransport::Set(std::unique_ptr<WebTransport> transport) {
    Installed() = std::move(transport);
}

void OfflineTransport::Fetch(const std::string& url, Done done) {
    (void)url;
    FetchResult r;
    r.error = "network unavailable: this build cannot reach remote addresses";
    done(std::move(r));
}

}  // namespace engine::web
