// The store platform layer: the start-up flow's login outcomes (success, cancel, failure), compliance
// results by code, answers on a later frame, one login at a time, the local account of a Linux
// player, and credentials kept out of the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/store/LocalStorePlatform.h"
#include "engine/platform/store/ScriptedStorePlatform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/media/MediaTest.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace engine;
using namespace engine::store;

class StorePlatformTest : public mediatest::MediaTest {
  protected:
    // Logs in with the public profile scope and runs frames until the answer is there.
    std::optional<LoginResult> LoginAndWait(StorePlatform& platform, int maxFrames = 5) {
        // Stays empty when no answer comes within maxFrames, so callers can tell silence from a
        // failed login.
        std::optional<LoginResult> got;
        platform.Login({kPublicProfileScope}, [&](const LoginResult& r) { got = r; });
        for (int i = 0; i < maxFrames && !got; ++i) Frames(1);
        return got;
    }
};

// A scripted login outcome, and whether the platform should hold an account after it. The label
// also names the test case.
struct LoginCase {
    const char* label;
    LoginResult scripted;
    bool signedIn;
};
// Prints the label alone; without this GoogleTest would fall back to dumping the struct's bytes.
void PrintTo(const LoginCase& c, std::ostream* os) {
    *os << c.label;
}

class StoreLoginOutcomeTest : public StorePlatformTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(StoreLoginOutcomeTest, OutcomeReachesTheCallerAndOnlySuccessSignsIn) {
    const LoginCase& c = GetParam();
    ScriptedStorePlatform platform;
    // Set up before logging in, as the start-up flow would do it.
    ASSERT_TRUE(platform.Init("id", "token", StoreOptions{}));
    // The queued result is what the next Login answers with. It is delivered on a later frame, so
    // the login counts as in progress until then.
    platform.QueueLogin(c.scripted);
    std::optional<LoginResult> got;
    platform.Login({kPublicProfileScope}, [&](const LoginResult& r) { got = r; });
    EXPECT_FALSE(got.has_value()) << "never answered inside the call";
    EXPECT_TRUE(platform.loginInProgress());
    Frames(1);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->kind, c.scripted.kind);
    EXPECT_EQ(got->message, c.scripted.message);
    EXPECT_FALSE(platform.loginInProgress());
    // An account exists only after a success; cancel and failure both leave it null.
    EXPECT_EQ(platform.account() != nullptr, c.signedIn);
    if (c.signedIn) {
        EXPECT_EQ(platform.account()->name, "旅人");
        EXPECT_EQ(platform.account()->unionId, "u-1");
    }
    // The script records the scopes of each login, here one login with one scope, which also pins
    // the text behind kPublicProfileScope.
    EXPECT_EQ(platform.loginScopes(), (std::vector<std::vector<std::string>>{{"public_profile"}}));
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, StoreLoginOutcomeTest,
    ::testing::Values(LoginCase{"success",
                                LoginResult::Success({"旅人", "https://example.invalid/a.png", "u-1"}), true},
                      LoginCase{"cancel", LoginResult::Cancel(), false},
                      LoginCase{"failure", LoginResult::Failure("network error 7"), false}),
    quor::test::NameBy([](const LoginCase& c) { return c.label; }));

// A code other than 500 is passed on to the receiver like any other, and the service may report
// again without a new start.
TEST_F(StorePlatformTest, NonPassingComplianceCodesOnlyReportAndALater500LetsThePlayerIn) {
    ScriptedStorePlatform platform;
    platform.Init("id", "token", StoreOptions{});
    std::vector<std::pair<int, std::string>> results;
    platform.SetComplianceCallback([&](int code, const std::string& m) { results.emplace_back(code, m); });
    platform.QueueLogin(LoginResult::Success({"旅人", "", "u-1"}));
    platform.QueueCompliance(1030, "今日游戏时间已用完");
    // The login comes first because the compliance start below takes the union id from the
    // account, which is null until a login has succeeded.
    ASSERT_TRUE(LoginAndWait(platform));

    platform.StartCompliance(platform.account()->unionId);
    EXPECT_TRUE(results.empty());
    Frames(1);
    // Asserted rather than expected, since the next line indexes the vector and would read past
    // its end if nothing had arrived.
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0], (std::pair<int, std::string>{1030, "今日游戏时间已用完"}));

    // Raises a result without a start, which is why the list of starts at the end still holds a
    // single id.
    platform.RaiseCompliance(kCompliancePassed, "");  // the service reports again later
    Frames(1);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[1].first, 500);
    EXPECT_EQ(platform.complianceStarts(), std::vector<std::string>{"u-1"});
}

// The receiver is looked up when the result is delivered, not when it is raised. A platform that
// kept a copy of the old callback would call into a screen that no longer exists.
TEST_F(StorePlatformTest, ComplianceResultGoesToTheReceiverSetWhenItArrives) {
    ScriptedStorePlatform platform;
    int oldCalls = 0;
    platform.SetComplianceCallback([&](int, const std::string&) { ++oldCalls; });
    platform.RaiseCompliance(500, "");
    platform.SetComplianceCallback(nullptr);  // the start-up screen that listened has gone
    // Delivery finds no receiver here, so this also checks that a cleared callback is not called.
    Frames(2);
    EXPECT_EQ(oldCalls, 0);
}

TEST_F(StorePlatformTest, SecondLoginWhileOneIsOpenFailsAndTheFirstStillCompletes) {
    ScriptedStorePlatform platform;
    std::vector<LoginResultKind> answers;
    // No result has been queued, so this login stays open until ResolveLogin is called further
    // down.
    platform.Login({kPublicProfileScope}, [&](const LoginResult& r) { answers.push_back(r.kind); });
    EXPECT_TRUE(platform.loginWaiting());
    std::string secondMessage;
    platform.Login({kPublicProfileScope}, [&](const LoginResult& r) {
        answers.push_back(r.kind);
        secondMessage = r.message;
    });
    Frames(1);
    // Only the second caller has been answered, and with a failure. The first login is untouched
    // by it and still waiting.
    EXPECT_EQ(answers, std::vector<LoginResultKind>{LoginResultKind::Failure});
    EXPECT_NE(secondMessage.find("already in progress"), std::string::npos);
    EXPECT_EQ(platform.loginScopes().size(), 1u) << "the platform saw one login only";

    // Answers the login that is open, which is the first one; its callback runs on the next frame
    // and adds the second entry.
    platform.ResolveLogin(LoginResult::Cancel());
    Frames(1);
    EXPECT_EQ(answers, (std::vector<LoginResultKind>{LoginResultKind::Failure, LoginResultKind::Cancel}));
    EXPECT_FALSE(platform.loginInProgress());
    platform.QueueLogin(LoginResult::Success({"旅人", "", "u-1"}));
    EXPECT_TRUE(LoginAndWait(platform)) << "after a cancel the player may try again";
}

// The posted answer has to carry all it needs, because by the time it runs the platform that
// posted it has been destroyed.
TEST_F(StorePlatformTest, AnswerPostedBeforeThePlatformIsReplacedStillReachesTheCaller) {
    std::optional<LoginResult> got;
    {
        // The inner block ends this platform's life before any frame has run.
        ScriptedStorePlatform platform;
        platform.QueueLogin(LoginResult::Success({"旅人", "", "u-1"}));
        platform.Login({kPublicProfileScope}, [&](const LoginResult& r) { got = r; });
    }
    Frames(1);
    ASSERT_TRUE(got.has_value());
    EXPECT_EQ(got->kind, LoginResultKind::Success);
}

TEST_F(StorePlatformTest, InitFailureIsReportedWithItsReason) {
    ScriptedStorePlatform platform;
    platform.SetInitFailure("bad client id");
    std::string error;
    // The reason comes back through the optional last argument, which the other tests leave out.
    EXPECT_FALSE(platform.Init("x", "y", StoreOptions{}, &error));
    EXPECT_EQ(error, "bad client id");
    EXPECT_FALSE(platform.initialised());
}

TEST_F(StorePlatformTest, LocalPlatformLetsAPlayerOnLinuxIntoTheGame) {
    LocalStorePlatform platform;
    StoreOptions options;
    // These checks pin the defaults of StoreOptions, which the platform is then set up with
    // unchanged.
    EXPECT_EQ(options.region, Region::China);
    EXPECT_EQ(options.language, "zh-Hans");
    EXPECT_FALSE(options.logging);
    EXPECT_FALSE(options.compliance.showSwitchAccount);
    EXPECT_FALSE(options.compliance.showAgeRange);
    ASSERT_TRUE(platform.Init("decoded-id", "decoded-token", options));

    auto login = LoginAndWait(platform);
    ASSERT_TRUE(login.has_value());
    // Asserted, because the account read below is only meaningful after a success.
    ASSERT_EQ(login->kind, LoginResultKind::Success);
    EXPECT_FALSE(login->account.name.empty());
    EXPECT_EQ(login->account.avatarUrl, "") << "no local avatar picture was provided";
    EXPECT_EQ(login->account.unionId.size(), 32u);

    std::vector<int> codes;
    platform.SetComplianceCallback([&](int code, const std::string&) { codes.push_back(code); });
    platform.StartCompliance(login->account.unionId);
    // An id other than that of the signed-in account gets its own code. Both starts are answered
    // in the same frame, in the order they were made.
    platform.StartCompliance("someone-else");
    Frames(1);
    EXPECT_EQ(codes, (std::vector<int>{kCompliancePassed, LocalStorePlatform::kComplianceNotSignedIn}));
}

TEST_F(StorePlatformTest, LocalUnionIdIsStablePerDataFolder) {
    // Each call builds a new platform that is gone by the end of the statement, so two equal ids
    // can only come from something kept in the data folder.
    std::string first = LocalStorePlatform().LocalAccount().unionId;
    EXPECT_EQ(LocalStorePlatform().LocalAccount().unionId, first);
    // The damaged text is 15 characters long and contains path signs, so it cannot pass for a 32
    // character id.
    std::ofstream(dataFolder() + "/store/union_id", std::ios::trunc) << "../../not-an-id";
    std::string replaced = LocalStorePlatform().LocalAccount().unionId;
    EXPECT_EQ(replaced.size(), 32u) << "a damaged id file is replaced by a fresh id";
    EXPECT_NE(replaced, first);

    // Another data folder means another player, so a new id is made. The fixture's TearDown puts
    // back the path that was set before the test.
    Paths::SetPersistentDataPath(mediatest::ScratchFolder("other"));
    EXPECT_NE(LocalStorePlatform().LocalAccount().unionId, replaced);
}

TEST_F(StorePlatformTest, LocalLoginRefusesWithoutSetUpOrThePublicProfileScope) {
    LocalStorePlatform platform;
    // Init has not been called yet, and the login must still answer, with a failure, instead of
    // leaving the caller waiting.
    auto early = LoginAndWait(platform);
    ASSERT_TRUE(early);
    EXPECT_EQ(early->kind, LoginResultKind::Failure);
    platform.Init("", "", StoreOptions{});
    std::optional<LoginResult> got;
    // The platform is set up now, so the missing scope is the only reason left to refuse; the
    // message has to name it.
    platform.Login({"friends"}, [&](const LoginResult& r) { got = r; });
    Frames(1);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->kind, LoginResultKind::Failure);
    EXPECT_NE(got->message.find("public_profile"), std::string::npos);
}

TEST_F(StorePlatformTest, LocalAvatarIsDownloadedFromTheDataFolder) {
    Paths::CreateDirectories(dataFolder() + "/store");
    PixelBuffer picture(200, 100, PixelBuffer::Pack(10, 20, 30));
    // The picture is in place before the login, because the account that the login returns already
    // carries its address.
    ASSERT_TRUE(picture.SavePNG(dataFolder() + "/store/avatar.png"));
    LocalStorePlatform platform;
    platform.Init("", "", StoreOptions{});
    auto login = LoginAndWait(platform);
    ASSERT_TRUE(login);
    ASSERT_EQ(login->account.avatarUrl.rfind("file://", 0), 0u);

    auto request = platform.GetAvatar(login->account.avatarUrl);
    // Even a local file is delivered on a later frame, so callers have to handle a request that is
    // still open.
    EXPECT_FALSE(request->isDone());
    Frames(1);
    ASSERT_TRUE(request->isDone());
    ASSERT_TRUE(request->result().ok) << request->result().error;
    EXPECT_EQ(request->result().texture->width(), 200);
    EXPECT_EQ(request->result().texture->image().GetPixel(5, 5), PixelBuffer::Pack(10, 20, 30));
}

TEST_F(StorePlatformTest, CredentialsAndUnionIdNeverReachTheLog) {
    // Opened before the first platform is made, so everything logged from set-up onwards is
    // searched.
    LogCapture log;
    LocalStorePlatform local;
    local.Init("SECRET-ID-123", "SECRET-TOKEN-456", StoreOptions{});
    std::string unionId;
    if (auto r = LoginAndWait(local)) unionId = r->account.unionId;
    local.StartCompliance(unionId);
    // An id that does not match takes the refusing path, where a message that quotes the id would
    // be an easy slip.
    local.StartCompliance("SECRET-UNION-789");
    ScriptedStorePlatform scripted;
    // Errors are a likely place for credentials to slip into the log, so the set-up is made to
    // fail too, and so is the login.
    scripted.SetInitFailure("refused");
    scripted.Init("SECRET-ID-123", "SECRET-TOKEN-456", StoreOptions{});
    // A login without a callback is allowed: its answer simply has no one to go to.
    scripted.Login({kPublicProfileScope}, nullptr);
    scripted.ResolveLogin(LoginResult::Failure("denied"));
    // Lets the posted answers run, since they may log as well.
    Frames(3);
    // Without a real id the last check would prove nothing.
    ASSERT_FALSE(unionId.empty());
    for (const char* secret : {"SECRET-ID-123", "SECRET-TOKEN-456", "SECRET-UNION-789"})
        EXPECT_FALSE(log.Contains(secret)) << secret;
    EXPECT_FALSE(log.Contains(unionId));
}

TEST_F(StorePlatformTest, SelectedPlatformIsLocalUntilAnotherIsInstalled) {
    // The selected platform is shared by the whole process, so the test clears it first instead of
    // relying on what ran before.
    StorePlatform::Set(nullptr);
    EXPECT_STREQ(StorePlatform::Get().name(), "local");
    StorePlatform::Set(std::make_unique<ScriptedStorePlatform>());
    EXPECT_STREQ(StorePlatform::Get().name(), "scripted");
    // Drops the scripted platform again, so later tests in the same process start from the local
    // one.
    StorePlatform::Set(nullptr);
}

}  // namespace
