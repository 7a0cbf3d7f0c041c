// Save-text codec: format, known answers, fresh vectors, weak keys, and refusal of damaged texts.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "foundation/tools/EncryptHelper.h"
#include "tests/support/foundation/SaveTextTool.h"

namespace {

using quor::test::Bytes;
using Quor::Tools::EncryptError;
using Quor::Tools::EncryptHelper;

// Restores the system random source after tests that steer the vector.
class EncryptHelperTest : public ::testing::Test {
  protected:
    // The random source is static and outlives a single test, so a steered one left in place would
    // hand its fixed vectors to later tests and break those that expect fresh ones.
    void TearDown() override { EncryptHelper::SetRandomSource({}); }

    // Hands out the given 8-byte vectors in turn.
    static void SteerVectors(std::vector<Bytes> vectors, int* calls = nullptr) {
        // The lambda outlives this call, and std::function may copy it; the shared pointer keeps
        // one queue alive for all copies, so a vector removed through one is gone for the others.
        // The list must not be empty, since front() needs an element, and `calls` must live as
        // long as encodings draw from this source.
        auto queue = std::make_shared<std::vector<Bytes>>(std::move(vectors));
        EncryptHelper::SetRandomSource([queue, calls](std::span<std::uint8_t> out) {
            if (calls) ++*calls;
            Bytes next = queue->front();
            // The last vector stays in the queue and is repeated. A list of one therefore gives
            // the same vector forever, while {key, good} gives key once and good from then on.
            if (queue->size() > 1) queue->erase(queue->begin());
            std::copy(next.begin(), next.end(), out.begin());
        });
    }
};

// Serves as both DES key and initial vector, as in the openssl command below. Its Base64 form is
// AQIDBAUGBwg=, the first 12 characters of the fixed texts built on it.
const Bytes kVector12345678 = {1, 2, 3, 4, 5, 6, 7, 8};

// ---------------------------------------------------------------------------------------------------------
// Format

TEST_F(EncryptHelperTest, EmptyTextGivesTwelvePlusTwelveCharacters) {
    std::string text = EncryptHelper::Encrypt("");
    // The 8 vector bytes take 12 Base64 characters, the last a '='. Empty content still gets a
    // full block of 8 padding bytes, which is 12 characters more.
    ASSERT_EQ(text.size(), 24u);
    EXPECT_EQ(text[11], '=');
    EXPECT_EQ(EncryptHelper::Decrypt(text), "");
}

TEST_F(EncryptHelperTest, LengthsFollowThePaddedBlockCount) {
    for (std::size_t n : {0, 1, 7, 8, 9, 15, 16, 17, 100, 1000}) {
        SCOPED_TRACE("content bytes " + std::to_string(n));
        std::string content(n, 'a');
        std::string text = EncryptHelper::Encrypt(content);
        // 7 bytes fit one block: 8 cipher bytes, 12 characters, 24 with the vector. 8 bytes need a
        // second block: 16 cipher bytes, 24 characters, 36 in all.
        std::size_t cipherBytes = (n / 8 + 1) * 8;  // a full padding block when already aligned
        EXPECT_EQ(text.size(), 12 + 4 * ((cipherBytes + 2) / 3));
        // Base64 writers often wrap long output; the body must stay on one line even for 1000
        // bytes.
        EXPECT_EQ(text.find('\n'), std::string::npos);

        // Vector and body are encoded separately, each with its own '=' padding, so the first 12
        // characters decode alone. Encoding the 8 bytes and the body in one go would give a
        // different text.
        auto vector = quor::test::DecodeBase64(text.substr(0, 12));
        ASSERT_TRUE(vector.has_value());
        EXPECT_EQ(vector->size(), 8u);
        EXPECT_EQ(text[11], '=');
        // Decoded by the published format without EncryptHelper.
        EXPECT_EQ(quor::test::DecodeSaveText(text), content);
    }
}

TEST_F(EncryptHelperTest, EncryptMatchesKnownAnswers) {
    // Expected texts made with `openssl enc -des-cbc -K 0102030405060708 -iv 0102030405060708 -a`.
    struct Case {
        // Padding counts UTF-8 bytes, not characters: 存档 is 6 bytes and takes 2 padding bytes in
        // one block, while "12345678" fills its block and gets a second one, hence the longer
        // text.
        std::string content, expected;
    } cases[] = {
        {"hello", "AQIDBAUGBwg=CMPEgJh7s+A="},
        {"", "AQIDBAUGBwg=JhVht0fGPY4="},
        {"存档", "AQIDBAUGBwg=yaqOHBuhgAE="},
        {"12345678", "AQIDBAUGBwg=8qv92dDgTDvALmsoCjzLwg=="},
    };
    // One steered vector serves all four encodings, because the last in the queue repeats. Decrypt
    // reads the vector from the text instead.
    SteerVectors({kVector12345678});
    for (const auto& c : cases) {
        EXPECT_EQ(EncryptHelper::Encrypt(c.content), c.expected) << c.content;
        EXPECT_EQ(EncryptHelper::Decrypt(c.expected), c.content) << c.content;
    }
}

// Only encoding draws again on a weak vector. Decrypt must take the key as it finds it in the
// first 12 characters, so a weak-key check shared by both directions would make such texts
// unreadable.
TEST_F(EncryptHelperTest, DecryptAcceptsATextUnderAWeakKey) {
    // Made elsewhere under the weak key 01 01 01 01 01 01 01 01: still a valid save text.
    EXPECT_EQ(EncryptHelper::Decrypt("AQEBAQEBAQE=NO5hPreZlJI="), "hello");
}

TEST_F(EncryptHelperTest, EveryEncodingDrawsAFreshVector) {
    const std::string json = R"({"m_gold":100})";
    std::string a = EncryptHelper::Encrypt(json), b = EncryptHelper::Encrypt(json);
    EXPECT_NE(a, b);
    // Comparing the first 12 characters shows that the vector itself changed, not just the body.
    EXPECT_NE(a.substr(0, 12), b.substr(0, 12));
    EXPECT_EQ(EncryptHelper::Decrypt(a), json);
    EXPECT_EQ(EncryptHelper::Decrypt(b), json);

    std::set<std::string> vectors;
    // 200 vectors form 19,900 pairs against 2^64 possible values, so a repeat by chance is
    // practically out of the question and a smaller set points to a source that repeats itself.
    for (int i = 0; i < 200; ++i) vectors.insert(EncryptHelper::Encrypt(json).substr(0, 12));
    EXPECT_EQ(vectors.size(), 200u);
}

TEST_F(EncryptHelperTest, ChineseAndOtherNonAsciiTextComesBackUnchanged) {
    // The second text starts with full-width spaces, which must not be trimmed. The third is 3003
    // bytes, 376 blocks with 5 padding bytes, and ends in a three-byte character.
    for (std::string content : {std::string(R"({"攻击力":12.5,"m_name":"试炼秘境"})"),
                                std::string("　　全角缩进与表情😀"), std::string(3000, 'x') + "尾"}) {
        EXPECT_EQ(EncryptHelper::Decrypt(EncryptHelper::Encrypt(content)), content);
    }
}

TEST_F(EncryptHelperTest, TrailingLineBreakAfterTheTextIsTolerated) {
    // The body of "hello" is 12 characters; with the line break counted it would be 13 or 14, no
    // longer whole groups of four, so the break has to go before the Base64 check.
    std::string text = EncryptHelper::Encrypt("hello");
    EXPECT_EQ(EncryptHelper::Decrypt(text + "\n"), "hello");
    EXPECT_EQ(EncryptHelper::Decrypt(text + "\r\n"), "hello");
}

// ---------------------------------------------------------------------------------------------------------
// Weak keys and the random source

TEST_F(EncryptHelperTest, WeakAndSemiWeakVectorsAreDrawnAgain) {
    // DES ignores the lowest bit of each key byte, so 00 and 01 name the same key and a plain byte
    // comparison with the weak-key list would miss the third entry. Encrypting twice under a weak
    // key gives the plain text back; semi-weak keys come in pairs that undo each other.
    const std::vector<Bytes> weak = {
        {0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01, 0x01},
        {0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE, 0xFE},
        {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // weak once the parity bits are ignored
        {0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE, 0x01, 0xFE},  // semi-weak
    };
    for (const auto& key : weak) {
        SCOPED_TRACE(quor::test::Hex(key));
        int calls = 0;
        SteerVectors({key, kVector12345678}, &calls);
        EXPECT_EQ(EncryptHelper::Encrypt("hello"), "AQIDBAUGBwg=CMPEgJh7s+A=");
        // One draw refused and one accepted. The text equals the known answer for the second
        // vector, so nothing of the refused one remains in it.
        EXPECT_EQ(calls, 2);
    }
}

TEST_F(EncryptHelperTest, ARandomSourceThatGivesOnlyWeakKeysIsAnErrorNotALoop) {
    // The single vector repeats without end, so Encrypt has to limit its attempts.
    SteerVectors({{1, 1, 1, 1, 1, 1, 1, 1}});
    EXPECT_THROW(EncryptHelper::Encrypt("hello"), std::runtime_error);
}

TEST_F(EncryptHelperTest, ContentThatIsNotUtf8IsRefused) {
    // FF never occurs in UTF-8, and C3 lacks its second byte. Decrypt refuses content that is not
    // UTF-8, so encoding it would produce a save that cannot be read back.
    for (std::string bad : {"\xFF", "abc\xC3", "\xED\xA0\x80" /* surrogate */, "\xC0\xAF" /* overlong */}) {
        EXPECT_THROW(EncryptHelper::Encrypt(bad), std::invalid_argument);
    }
}

// ---------------------------------------------------------------------------------------------------------
// Damaged texts

std::string WithPlain(const Bytes& paddedPlain) {
    // The bytes go in with their padding already attached, which allows endings that Encrypt would
    // not write. Their number must be a multiple of 8.
    return quor::test::MakeSaveText(kVector12345678, paddedPlain);
}

TEST_F(EncryptHelperTest, DamagedTextsRaiseEncryptError) {
    // 20 bytes pad to 24, which is 32 Base64 characters without '='. Cutting four leaves valid
    // Base64 for 21 bytes, so the text passes the Base64 check and fails on the block count.
    std::string valid3Blocks = EncryptHelper::Encrypt("twenty bytes of text");
    struct Case {
        const char* what;
        std::string text;
        const char* reason;  // fragment of the expected reason
    } cases[] = {
        {"empty", "", "shorter than 12"},
        {"11 characters", "AQIDBAUGBwg", "shorter than 12"},
        {"vector only, no body", "AQIDBAUGBwg=", "whole number"},
        {"vector not Base64", "AQIDBAUG*wg=CMPEgJh7s+A=", "Base64 of 8 bytes"},
        {"vector of 9 bytes", "AQIDBAUGBwgJCMPEgJh7s+A=", "Base64 of 8 bytes"},
        {"vector of 7 bytes", "AQIDBAUGBw==CMPEgJh7s+A=", "Base64 of 8 bytes"},
        {"body not Base64", "AQIDBAUGBwg=CMPE!h7s+A=", "not Base64"},
        {"body cut inside a group", "AQIDBAUGBwg=CMPEgJh7s+A", "not Base64"},
        {"padding in the middle", "AQIDBAUGBwg=CM=EgJh7s+A=", "not Base64"},
        {"body not whole blocks", "AQIDBAUGBwg=CMPEgA==", "whole number"},
        {"truncated by four characters", valid3Blocks.substr(0, valid3Blocks.size() - 4), "whole number"},
        {"padding byte 0", WithPlain({'a', 'b', 'c', 'd', 'e', 'f', 'g', 0}), "padding"},
        {"padding byte 9", WithPlain({'a', 'b', 'c', 'd', 'e', 'f', 'g', 9}), "padding"},
        {"inconsistent padding", WithPlain({'a', 'b', 'c', 'd', 'e', 3, 2, 3}), "padding"},
        {"not UTF-8 inside", WithPlain({0xFF, 0xFE, 'a', 'b', 4, 4, 4, 4}), "UTF-8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            EncryptHelper::Decrypt(c.text);
            ADD_FAILURE() << "no error";
        } catch (const EncryptError& e) {
            std::string message = e.what();
            // rfind from position 0 can match only at the start, so this tests for a prefix.
            EXPECT_EQ(message.rfind("<Decrypt> error,reason:", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

TEST_F(EncryptHelperTest, MutatedAndRandomTextsNeverCrash) {
    // Each result is either a decoded text or an EncryptError; any other outcome (another exception, a
    // crash, or a read out of bounds under the sanitizer build) fails.
    std::string valid = EncryptHelper::Encrypt(R"({"m_list":[1,2,3],"m_name":"存档"})");
    // The fixed seed repeats the random texts below from run to run. The mutated ones still vary,
    // since `valid` carries a fresh vector.
    std::mt19937 rng(20240607);
    auto attempt = [](const std::string& text) {
        try {
            EncryptHelper::Decrypt(text);
        } catch (const EncryptError&) {
        }
    };
    for (std::size_t at = 0; at < valid.size(); ++at) {
        // A replacement may equal the character already there, such as '=' at index 11; the text
        // then simply decodes.
        for (char c : {'A', '/', '=', '!', '\0', ' '}) {
            std::string mutated = valid;
            mutated[at] = c;
            EXPECT_NO_FATAL_FAILURE(attempt(mutated));
        }
        EXPECT_NO_FATAL_FAILURE(attempt(valid.substr(0, at)));
    }
    const std::string alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    for (int i = 0; i < 2000; ++i) {
        std::string text(std::uniform_int_distribution<int>(0, 60)(rng), 'A');
        for (char& c : text)
            c = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(rng)];
        EXPECT_NO_FATAL_FAILURE(attempt(text));
    }
}

// ---------------------------------------------------------------------------------------------------------
// Cross-check with a standard tool

TEST_F(EncryptHelperTest, OpensslDecodesEveryEncoding) {
    std::string scratch = quor::test::ScratchFolder("codec-openssl");
    // Newer OpenSSL versions keep single DES in the legacy provider, so its absence says nothing
    // about the codec and the test is skipped.
    if (!quor::test::OpensslDesAvailable(scratch))
        GTEST_SKIP() << "openssl with DES (legacy provider) is not available";
    for (std::string content : {std::string(""), std::string("hello"), std::string("12345678"),
                                std::string(R"({"m_name":"试炼秘境","m_gold":999999999999})")}) {
        std::string text = EncryptHelper::Encrypt(content);
        // A mistake made alike in Encrypt and Decrypt survives a round trip; a separate decoder
        // reveals it, here under fresh vectors rather than the fixed one of the known answers.
        EXPECT_EQ(quor::test::OpensslDecodeSaveText(text, scratch), content);
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace
