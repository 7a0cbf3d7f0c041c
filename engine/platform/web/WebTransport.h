// Fetches the bytes behind a remote address (http or https) for the web layer.
//
// This build has no network stack of its own: the default transport answers every remote address
// with a clean "network unavailable" failure, at once, so nothing waits on a connection that cannot
// be made. A port with a network (or a test) installs its own transport with Set; the web layer owns
// the installed transport. Transports answer on the main thread, exactly once per Fetch.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::web {

struct FetchResult {
    bool ok = false;
    std::vector<uint8_t> bytes;
    std::string error;  // why it failed, for the log and the caller; never contains credentials
};

class WebTransport {
  public:
    using Done = std::function<void(FetchResult)>;

    virtual ~WebTransport() = default;
    // Starts fetching `url` (already checked to be http or https); calls `done` once.
    virtual void Fetch(const std::string& url, Done done) = 0;

    // The transport in use (the offline one unless another was installed).
    static WebTransport& Get();
    // Installs a transport; nullptr goes back to the offline one.
    static void Set(std::unique_ptr<WebTransport> transport);
};

// The default: no network. Every fetch fails with "network unavailable".
class OfflineTransport final : public WebTransport {
  public:
    void Fetch(const std::string& url, Done done) override;
};

}  // namespace engine::web
