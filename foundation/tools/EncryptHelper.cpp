#include "foundation/tools/EncryptHelper.h"

#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>
#include <sys/random.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <vector>

#include "engine/core/Utf8.h"

namespace Quor::Tools {
namespace {

using Block = std::array<std::uint8_t, EncryptHelper::BLOCK_SIZE>;

// The save files are encoded on the background writer's thread, so the source a test installs is guarded.
// Never destroyed: a write finishing while the process ends may still draw from it.
struct Source {
    std::mutex mutex;
    EncryptHelper::RandomSource custom;
};
Source& CustomSource() {
    static Source* source = new Source;
    return *source;
}

void SystemRandom(std::span<std::uint8_t> out) {
    std::size_t done = 0;
    while (done < out.size()) {
        ssize_t got = ::getrandom(out.data() + done, out.size() - done, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::system_error(errno, std::generic_category(),
                                    "<Encrypt> error,reason:getrandom failed");
        }
        done += static_cast<std::size_t>(got);
    }
}

void DrawRandom(std::span<std::uint8_t> out) {
    Source& source = CustomSource();
    std::unique_lock lock(source.mutex);
    if (source.custom) {
        source.custom(out);
    } else {
        lock.unlock();
        SystemRandom(out);
    }
}

// nettle's CBC helpers take the block function with an untyped context.
void DesEncryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_encrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}
void DesDecryptBlocks(const void* ctx, std::size_t length, std::uint8_t* dst, const std::uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(ctx), length, dst, src);
}

[[noreturn]] void Fail(const std::string& reason) {
    throw EncryptError("<Decrypt> error,reason:" + reason + ".");
}

// Appends the Base64 of `length` bytes to `out` in place.
void Base64Append(std::string& out, const std::uint8_t* data, std::size_t length) {
    const std::size_t at = out.size();
    out.resize(at + BASE64_ENCODE_RAW_LENGTH(length));
    base64_encode_raw(out.data() + at, length, data);
}

bool IsBase64Symbol(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// Decodes standard Base64 with its padding. The shape is checked here (alphabet, whole groups of four,
// "=" only as the last one or two characters) because nettle's decoder is more lenient than that.
bool Base64Decode(std::string_view text, std::vector<std::uint8_t>& out) {
    if (text.size() % 4 != 0) return false;
    std::size_t padding = 0;
    if (!text.empty() && text.back() == '=')
        padding = (text.size() >= 2 && text[text.size() - 2] == '=') ? 2 : 1;
    for (std::size_t i = 0; i < text.size() - padding; ++i) {
        if (!IsBase64Symbol(text[i])) return false;
    }
    out.assign(BASE64_DECODE_LENGTH(text.size()), 0);
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::size_t written = out.size();
    if (!base64_decode_update(&ctx, &written, out.data(), text.size(), text.data())) return false;
    if (!base64_decode_final(&ctx)) return false;
    if (written != text.size() / 4 * 3 - padding) return false;
    out.resize(written);
    return true;
}

bool IsAsciiSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

void EncryptHelper::SetRandomSource(RandomSource source) {
    Source& custom = CustomSource();
    std::lock_guard lock(custom.mutex);
    custom.custom = std::move(source);
}

std::string EncryptHelper::Encrypt(std::string_view content) {
    if (!engine::utf8::IsValid(content))
        throw std::invalid_argument("<Encrypt> error,reason:the content is not UTF-8 text.");

    // A weak or semi-weak DES key (16 of them, times the ignored parity bits) is astronomically unlikely
    // from a good source, but nettle reports it, and such a key must not be used: draw again.
    Block vector{};
    des_ctx ctx;
    bool keyed = false;
    for (int attempt = 0; attempt < 16 && !keyed; ++attempt) {
        DrawRandom(vector);
        keyed = des_set_key(&ctx, vector.data()) != 0;
    }
    if (!keyed)
        throw std::runtime_error("<Encrypt> error,reason:the random source gives only weak DES keys.");

    // PKCS#7: 1 to 8 bytes of padding, each holding the padding length (a full block when already aligned).
    // The blocks are enciphered in place, in the one buffer the content is copied into.
    const std::size_t padding = BLOCK_SIZE - content.size() % BLOCK_SIZE;
    std::vector<std::uint8_t> blocks(content.size() + padding, static_cast<std::uint8_t>(padding));
    if (!content.empty()) std::memcpy(blocks.data(), content.data(), content.size());
    Block iv = vector;  // nettle advances the vector in place
    cbc_encrypt(&ctx, DesEncryptBlocks, BLOCK_SIZE, iv.data(), blocks.size(), blocks.data(), blocks.data());

    std::string result;
    result.reserve(VECTOR_TEXT_LENGTH + BASE64_ENCODE_RAW_LENGTH(blocks.size()));
    Base64Append(result, vector.data(), vector.size());
    Base64Append(result, blocks.data(), blocks.size());
    return result;
}

std::string EncryptHelper::Decrypt(std::string_view encryptedContent) {
    if (encryptedContent.size() < VECTOR_TEXT_LENGTH) Fail("the text is shorter than 12 characters");

    std::vector<std::uint8_t> vector;
    if (!Base64Decode(encryptedContent.substr(0, VECTOR_TEXT_LENGTH), vector) || vector.size() != BLOCK_SIZE)
        Fail("the first 12 characters are not the Base64 of 8 bytes");

    // White space is rare (an editor's line break): the text is copied without it only when there is some.
    const std::string_view rest = encryptedContent.substr(VECTOR_TEXT_LENGTH);
    std::string_view body = rest;
    std::string stripped;
    if (std::any_of(rest.begin(), rest.end(), IsAsciiSpace)) {
        stripped.reserve(rest.size());
        for (char c : rest)
            if (!IsAsciiSpace(c)) stripped.push_back(c);
        body = stripped;
    }
    std::vector<std::uint8_t> blocks;
    if (!Base64Decode(body, blocks)) Fail("the ciphertext is not Base64");
    if (blocks.empty() || blocks.size() % BLOCK_SIZE != 0)
        Fail("the ciphertext is not a whole number of 8-byte blocks");

    // The key schedule is built for weak keys too (nettle only reports them); a save text made elsewhere
    // under such a key still decodes, as it would with any DES implementation that accepts it.
    des_ctx ctx;
    des_set_key(&ctx, vector.data());
    cbc_decrypt(&ctx, DesDecryptBlocks, BLOCK_SIZE, vector.data(), blocks.size(), blocks.data(),
                blocks.data());

    const std::size_t padding = blocks.back();
    if (padding == 0 || padding > BLOCK_SIZE) Fail("the padding is invalid");
    for (std::size_t i = blocks.size() - padding; i < blocks.size(); ++i)
        if (blocks[i] != padding) Fail("the padding is invalid");

    std::string text(reinterpret_cast<const char*>(blocks.data()), blocks.size() - padding);
    if (!engine::utf8::IsValid(text)) Fail("the deciphered bytes are not UTF-8 text");
    return text;
}

}  // namespace Quor::Tools
