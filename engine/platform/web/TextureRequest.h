// A download of a picture from an address into a readable texture, polled or with a callback.
//
// The avatar of the store account comes this way. A request starts when it is made and finishes on a
// later frame of the main thread: `isDone()` turns true and the result holds either the texture or
// an error. Accepted addresses: http(s) through the installed WebTransport (offline by default, so
// they fail cleanly), and file:// only for pictures inside the app's data folder; anything else fails
// at once. A request that gets no answer within its time-out fails with "timed out". The caller owns
// the request; dropping it (or Abort) releases it, and an aborted request never reports back.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Texture2D;
}

namespace engine::web {

struct TextureResult {
    bool ok = false;
    std::shared_ptr<Texture2D> texture;  // set when ok
    std::string error;                   // set when not ok
};

class TextureRequest {
  public:
    using Callback = std::function<void(const TextureResult&)>;
    static constexpr float kDefaultTimeoutSeconds = 10.f;

    // Starts downloading `url`; `onDone` (optional) runs once on the main thread when it finishes.
    static std::shared_ptr<TextureRequest> Get(const std::string& url, Callback onDone = {},
                                               float timeoutSeconds = kDefaultTimeoutSeconds);
    ~TextureRequest();
    TextureRequest(const TextureRequest&) = delete;
    TextureRequest& operator=(const TextureRequest&) = delete;

    const std::string& url() const;
    bool isDone() const;
    // Valid once done.
    const TextureResult& result() const;
    // Stops waiting; the callback will not run. Dropping the request does the same.
    void Abort();

    struct State;

  private:
    explicit TextureRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

// Fire-and-forget form: keeps the request alive itself until `onDone` has run.
void DownloadTexture(const std::string& url, TextureRequest::Callback onDone,
                     float timeoutSeconds = TextureRequest::kDefaultTimeoutSeconds);

}  // namespace engine::web
