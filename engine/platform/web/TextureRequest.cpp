#include "engine/platform/web/TextureRequest.h"

#include <cctype>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/gallery/PathGuard.h"
#include "engine/platform/web/WebTransport.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture2D.h"

namespace engine::web {

struct TextureRequest::State {
    std::string url;
    Callback onDone;
    float timeout = kDefaultTimeoutSeconds;
    bool done = false;
    bool aborted = false;
    bool answered = false;  // the transport has called back
    FetchResult fetched;
    TextureResult result;
};

namespace {

using State = TextureRequest::State;

bool StartsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

std::string LowerScheme(const std::string& url) {
    std::string out;
    for (char c : url) {
        if (c == ':') break;
        out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    }
    return out;
}

// "%41" → "A"; malformed escapes stay as they are.
std::string PercentDecode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
            std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
            out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
            i += 2;
        } else {
            out.push_back(s[i]);
        }
    }
    return out;
}

std::string NameFromUrl(const std::string& url) {
    size_t cut = url.find_first_of("?#");
    std::string path = url.substr(0, cut);
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void Finish(State& s, TextureResult result) {
    if (s.done) return;
    s.done = true;
    s.result = std::move(result);
    if (!s.result.ok) Log::Warning("Picture download failed: " + s.result.error);
    if (s.aborted) return;
    auto cb = std::move(s.onDone);
    s.onDone = nullptr;
    if (cb) cb(s.result);
}

TextureResult Failure(std::string error) {
    TextureResult r;
    r.error = std::move(error);
    return r;
}

TextureResult FromImage(PixelBuffer image, const std::string& error, const std::string& name) {
    if (image.empty()) return Failure("the picture could not be decoded: " + error);
    TextureResult r;
    r.ok = true;
    r.texture = std::make_shared<Texture2D>(std::move(image), name);
    return r;
}

// A file:// address: only pictures inside the data folder (local avatars) are read.
TextureResult LoadFileUrl(const std::string& url) {
    std::string rest = url.substr(url.find(':') + 1);
    if (!StartsWith(rest, "//")) return Failure("malformed file address");
    rest = rest.substr(2);
    if (StartsWith(rest, "localhost/")) rest = rest.substr(9);
    if (rest.empty() || rest.front() != '/') return Failure("malformed file address");
    std::string path = PercentDecode(rest.substr(0, rest.find_first_of("?#")));
    auto inside = PathGuard::ResolveInside(Paths::persistentDataPath(), path);
    if (!inside) return Failure("file addresses outside the data folder are refused");
    std::string error;
    PixelBuffer image = PixelBuffer::Load(*inside, &error);
    return FromImage(std::move(image), error, NameFromUrl(url));
}

enum class Kind { Blank, File, Remote, Unsupported };

Kind Classify(const std::string& url) {
    if (PathGuard::IsBlank(url)) return Kind::Blank;
    std::string scheme = LowerScheme(url);
    if (scheme.size() == url.size()) return Kind::Unsupported;  // no scheme at all
    if (scheme == "file") return Kind::File;
    if (scheme == "http" || scheme == "https") return Kind::Remote;
    return Kind::Unsupported;
}

// Settles everything that needs no waiting; true when the request is finished.
bool Begin(const std::shared_ptr<State>& s) {
    switch (Classify(s->url)) {
        case Kind::Blank:
            Finish(*s, Failure("empty address"));
            return true;
        case Kind::Unsupported:
            Finish(*s, Failure("unsupported address (only http, https and file)"));
            return true;
        case Kind::File:
            Finish(*s, LoadFileUrl(s->url));
            return true;
        case Kind::Remote:
            break;
    }
    std::weak_ptr<State> weak = s;
    WebTransport::Get().Fetch(s->url, [weak](FetchResult r) {
        if (auto st = weak.lock(); st && !st->answered) {
            st->answered = true;
            st->fetched = std::move(r);
        }
    });
    return false;
}

void Settle(State& s) {
    if (!s.answered) {
        Finish(s, Failure("timed out"));
    } else if (!s.fetched.ok) {
        Finish(s, Failure(s.fetched.error.empty() ? "download failed" : s.fetched.error));
    } else {
        std::string error;
        PixelBuffer image =
            PixelBuffer::LoadFromMemory(s.fetched.bytes.data(), s.fetched.bytes.size(), &error);
        s.fetched.bytes.clear();
        Finish(s, FromImage(std::move(image), error, NameFromUrl(s.url)));
    }
}

Routine Run(std::shared_ptr<State> s) {
    co_await NextFrame{};  // never answer inside the call that asked
    if (s->aborted || Begin(s)) co_return;
    const double start = Time::realtimeSinceStartup();
    // Polled once per frame (a plain loop: no awaiter holding a copy of the state).
    while (!s->answered && !s->aborted && Time::realtimeSinceStartup() - start < s->timeout)
        co_await NextFrame{};
    if (!s->aborted) Settle(*s);
}

std::shared_ptr<State> Start(const std::string& url, TextureRequest::Callback onDone, float timeout) {
    auto s = std::make_shared<State>();
    s->url = url;
    s->onDone = std::move(onDone);
    s->timeout = timeout > 0 ? timeout : TextureRequest::kDefaultTimeoutSeconds;
    if (Engine* engine = Engine::current()) {
        engine->routines().StartTask(Run(s));
    } else if (!Begin(s)) {
        Settle(*s);  // no frames to wait on: whatever the transport answered at once is the answer
    }
    return s;
}

}  // namespace

std::shared_ptr<TextureRequest> TextureRequest::Get(const std::string& url, Callback onDone,
                                                    float timeoutSeconds) {
    return std::shared_ptr<TextureRequest>(new TextureRequest(Start(url, std::move(onDone), timeoutSeconds)));
}

TextureRequest::~TextureRequest() {
    Abort();
}

const std::string& TextureRequest::url() const {
    return state_->url;
}
bool TextureRequest::isDone() const {
    return state_->done;
}
const TextureResult& TextureRequest::result() const {
    return state_->result;
}

void TextureRequest::Abort() {
    state_->aborted = true;
    state_->onDone = nullptr;
}

void DownloadTexture(const std::string& url, TextureRequest::Callback onDone, float timeoutSeconds) {
    Start(url, std::move(onDone), timeoutSeconds);
}

}  // namespace engine::web
