// The web picture download: clean failure without a network, local avatars from the data folder
// only, decoding what a transport delivers, time-outs and released requests.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/web/TextureRequest.h"
#include "engine/platform/web/WebTransport.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/media/MediaTest.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace engine;
using namespace engine::web;

// A transport that answers from a table, or never (to test time-outs).
class FakeTransport final : public WebTransport {
  public:
    // With answer set to false the bytes are never used: Fetch only stores the callback, and the
    // test decides when it runs, if at all.
    explicit FakeTransport(std::vector<uint8_t> bytes, bool answer = true)
        : bytes_(std::move(bytes)), answer_(answer) {}
    // The address is recorded before the branch, so an unanswered request shows up in urls too. An
    // answering fake calls done before Fetch returns, the earliest a transport can answer.
    void Fetch(const std::string& url, Done done) override {
        urls.push_back(url);
        if (!answer_) {
            pending = std::move(done);
            return;
        }
        FetchResult r;
        r.ok = true;
        r.bytes = bytes_;
        done(std::move(r));
    }
    std::vector<std::string> urls;
    Done pending;

  private:
    std::vector<uint8_t> bytes_;
    bool answer_;
};

// Goes through a file to get real encoded bytes. The file name is fixed, so a second call with the
// same folder overwrites the first picture. EXPECT is used because ASSERT cannot return from a
// function that has a result.
std::vector<uint8_t> PngBytes(const PixelBuffer& img, const std::string& scratch) {
    const std::string path = scratch + "/p.png";
    EXPECT_TRUE(img.SavePNG(path));
    std::ifstream in(path, std::ios::binary);
    // The empty braces build the end-of-stream iterator, so the whole file is copied; binary mode
    // keeps the bytes unchanged.
    return {std::istreambuf_iterator<char>(in), {}};
}

class TextureRequestTest : public mediatest::MediaTest {
  protected:
    // The transport is set through a static call, so a fake left in place would also answer the
    // tests that follow.
    void TearDown() override {
        WebTransport::Set(nullptr);
        MediaTest::TearDown();
    }
    // Starts a download and runs frames until it reports (at most `frames`).
    std::optional<TextureResult> Download(const std::string& url, int frames = 3, float timeout = 10) {
        std::optional<TextureResult> got;
        DownloadTexture(
            url, [&](const TextureResult& r) { got = r; }, timeout);
        // This has to hold even with a transport that answers inside Fetch: the result is held
        // back until a frame runs.
        EXPECT_FALSE(got.has_value()) << "never answered inside the call";
        // Stops at the first answer, so an empty return value means that none came within the
        // given number of frames.
        for (int i = 0; i < frames && !got; ++i) Frames(1);
        return got;
    }
};

struct FailCase {
    const char* url;
    const char* errorPart;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailCase. PrintToString adds quotes, which keeps the blank address visible in a failure message.
void PrintTo(const FailCase& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.url));
}

class TextureRequestFailTest : public TextureRequestTest, public ::testing::WithParamInterface<FailCase> {};

// Only one frame is allowed, so even the web addresses must fail at once instead of running into
// the ten-second time-out.
TEST_P(TextureRequestFailTest, FailsCleanlyOnTheNextFrame) {
    LogCapture log;
    auto got = Download(GetParam().url, 1);
    ASSERT_TRUE(got.has_value()) << "no waiting on a connection that cannot be made";
    EXPECT_FALSE(got->ok);
    EXPECT_FALSE(got->texture);
    EXPECT_NE(got->error.find(GetParam().errorPart), std::string::npos) << got->error;
}

// Covers well-formed web addresses with no network, a blank one, an unsupported and a missing
// scheme, a path outside the data folder, and a file address whose first part stands where a host
// would.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureRequestFailTest,
    ::testing::Values(FailCase{"https://cdn.example.invalid/avatar.png", "network unavailable"},
                      FailCase{"http://10.0.0.1/avatar.png", "network unavailable"}, FailCase{"   ", "empty"},
                      FailCase{"ftp://host/avatar.png", "unsupported"}, FailCase{"avatar.png", "unsupported"},
                      FailCase{"file:///etc/passwd", "outside the data folder"},
                      FailCase{"file://relative/x.png", "malformed"}),
    quor::test::NameBy([](const FailCase& c) { return c.url; }));

TEST_F(TextureRequestTest, FileAddressInsideTheDataFolderLoads) {
    Paths::CreateDirectories(dataFolder() + "/store");
    // The name on disk has a space while the address says %20, so the load succeeds only if the
    // path is percent-decoded.
    ASSERT_TRUE(PixelBuffer(3, 2, PixelBuffer::Pack(1, 2, 3)).SavePNG(dataFolder() + "/store/my avatar.png"));
    auto got = Download("file://" + dataFolder() + "/store/my%20avatar.png");
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(got->ok) << got->error;
    EXPECT_EQ(got->texture->width(), 3);
    // (2, 1) is the last pixel of a 3 by 2 picture, so the far corner is checked as well as the
    // size.
    EXPECT_EQ(got->texture->image().GetPixel(2, 1), PixelBuffer::Pack(1, 2, 3));

    LogCapture log;
    // From store, two steps up lead to the parent of the data folder. The text still begins with
    // the data folder's path, so comparing prefixes without resolving the dots would let it
    // through.
    auto escaped = Download("file://" + dataFolder() + "/store/../../x.png");
    ASSERT_TRUE(escaped.has_value());
    EXPECT_FALSE(escaped->ok);
}

TEST_F(TextureRequestTest, TransportBytesAreDecodedIntoAReadableTexture) {
    // The raw pointer is kept to read urls after ownership has moved into Set; it is not used once
    // another transport is installed.
    auto* fake = new FakeTransport(
        PngBytes(PixelBuffer(4, 4, PixelBuffer::Pack(9, 8, 7)), mediatest::ScratchFolder()));
    WebTransport::Set(std::unique_ptr<WebTransport>(fake));
    auto got = Download("https://cdn.example.invalid/a.png?size=100");
    ASSERT_TRUE(got.has_value());
    ASSERT_TRUE(got->ok) << got->error;
    // The name is the last part of the path without the query, while the transport must receive
    // the address whole, and once.
    EXPECT_EQ(got->texture->name(), "a.png");
    EXPECT_EQ(got->texture->image().GetPixel(0, 0), PixelBuffer::Pack(9, 8, 7));
    EXPECT_EQ(fake->urls, std::vector<std::string>{"https://cdn.example.invalid/a.png?size=100"});

    LogCapture log;
    // The transport reports success here, so the failure can only come from decoding these three
    // bytes.
    WebTransport::Set(std::make_unique<FakeTransport>(std::vector<uint8_t>{'n', 'o', 't'}));
    auto garbage = Download("https://cdn.example.invalid/b.png");
    ASSERT_TRUE(garbage.has_value());
    EXPECT_FALSE(garbage->ok);
    EXPECT_NE(garbage->error.find("decoded"), std::string::npos);
}

TEST_F(TextureRequestTest, UnansweredRequestTimesOutAndALateAnswerIsIgnored) {
    auto* fake = new FakeTransport({}, false);
    WebTransport::Set(std::unique_ptr<WebTransport>(fake));
    LogCapture log;
    // With 0.5 seconds allowed, 25 frames must fall short and 35 must reach it, so this relies on
    // a frame lasting between about 0.0143 and 0.02 seconds. At 1/60 the two checks fall at about
    // 0.42 and 0.58 seconds.
    auto request = TextureRequest::Get("https://cdn.example.invalid/a.png", {}, 0.5f);
    Frames(25);
    EXPECT_FALSE(request->isDone());
    Frames(10);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->result().error, "timed out");
    ASSERT_TRUE(fake->pending);
    // These bytes are no picture, so if the late answer were still processed the error would no
    // longer read "timed out".
    fake->pending(FetchResult{true, {1, 2, 3}, ""});  // the answer comes after all
    Frames(1);
    EXPECT_EQ(request->result().error, "timed out");
}

TEST_F(TextureRequestTest, ReleasedRequestNeverReportsBack) {
    Paths::CreateDirectories(dataFolder() + "/store");
    ASSERT_TRUE(PixelBuffer(1, 1).SavePNG(dataFolder() + "/store/a.png"));
    int calls = 0;
    auto request = TextureRequest::Get("file://" + dataFolder() + "/store/a.png",
                                       [&](const TextureResult&) { ++calls; });
    // Dropping the handle before a frame has run must cancel the report. The file exists, so the
    // callback would otherwise have a result to deliver.
    request.reset();
    Frames(2);
    EXPECT_EQ(calls, 0);

    auto aborted = TextureRequest::Get("file://" + dataFolder() + "/store/a.png",
                                       [&](const TextureResult&) { ++calls; });
    // Here the handle stays alive, so the silence has to come from Abort and not from the release.
    aborted->Abort();
    Frames(2);
    EXPECT_EQ(calls, 0);
}

}  // namespace
