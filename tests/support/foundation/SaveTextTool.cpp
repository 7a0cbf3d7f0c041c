/*
 * Encodes and decodes save texts by two independent routes, so that one can confirm the other. The
 * in-process route splits off the 12-character prefix, decodes both parts, runs CBC by hand and
 * strips the padding. The other route writes the body to a scratch file and lets an openssl child
 * process decipher it. Malformed input and failed runs come back as nullopt.
 */
#include "tests/support/foundation/SaveTextTool.h"

#include <fcntl.h>
#include <nettle/base64.h>
#include <nettle/des.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace quor::test {

std::optional<Bytes> DecodeBase64(std::string_view text) {
    // The extra byte keeps the buffer non-empty even for empty text.
    Bytes out(BASE64_DECODE_LENGTH(text.size()) + 1);
    base64_decode_ctx ctx;
    base64_decode_init(&ctx);
    std::size_t length = out.size();
    if (!base64_decode_update(&ctx, &length, out.data(), text.size(), text.data())) return std::nullopt;
    // Refuses text that stops inside a group, such as "AAA" without its "=".
    if (!base64_decode_final(&ctx)) return std::nullopt;
    out.resize(length);
    return out;
}

std::string EncodeBase64(const Bytes& bytes) {
    // Eight bytes become (8 + 2) / 3 * 4 = 12 characters, which is where save texts are split.
    std::string out(BASE64_ENCODE_RAW_LENGTH(bytes.size()), '\0');
    base64_encode_raw(out.data(), bytes.size(), bytes.data());
    return out;
}

std::string Hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (auto b : bytes) {
        out.push_back(digits[b >> 4]);
        out.push_back(digits[b & 15]);
    }
    return out;
}

// Textbook CBC over single-block DES calls, so the test does not share nettle's CBC helper with the code.
Bytes DesCbcEncryptRaw(const Bytes& key, const Bytes& vector, const Bytes& plain) {
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    Bytes out(plain.size()), chain = vector;
    // Only whole blocks are processed, so callers pass a multiple of 8 bytes; a shorter tail would
    // stay zero in the result.
    for (std::size_t at = 0; at + 8 <= plain.size(); at += 8) {
        std::uint8_t block[8];
        for (int i = 0; i < 8; ++i) block[i] = plain[at + i] ^ chain[i];
        des_encrypt(&ctx, 8, out.data() + at, block);
        chain.assign(out.begin() + at, out.begin() + at + 8);
    }
    return out;
}

Bytes DesCbcDecryptRaw(const Bytes& key, const Bytes& vector, const Bytes& cipher) {
    des_ctx ctx;
    des_set_key(&ctx, key.data());
    Bytes out(cipher.size()), chain = vector;
    for (std::size_t at = 0; at + 8 <= cipher.size(); at += 8) {
        std::uint8_t block[8];
        des_decrypt(&ctx, 8, block, cipher.data() + at);
        for (int i = 0; i < 8; ++i) out[at + i] = block[i] ^ chain[i];
        // Decryption chains on the cipher block just read, not on the plain text produced from it.
        chain.assign(cipher.begin() + at, cipher.begin() + at + 8);
    }
    return out;
}

std::optional<std::string> DecodeSaveText(std::string_view saveText) {
    if (saveText.size() < 12) return std::nullopt;
    auto vector = DecodeBase64(saveText.substr(0, 12));
    auto cipher = DecodeBase64(saveText.substr(12));
    // The empty check also protects plain.back() below, and whole blocks guarantee at least 8
    // bytes, so subtracting a pad of at most 8 cannot underflow.
    if (!vector || vector->size() != 8 || !cipher || cipher->empty() || cipher->size() % 8)
        return std::nullopt;
    Bytes plain = DesCbcDecryptRaw(*vector, *vector, *cipher);
    // The last byte gives the pad length: "hello" followed by 03 03 03 has pad 3 and yields 5
    // characters.
    std::size_t pad = plain.back();
    if (pad < 1 || pad > 8) return std::nullopt;
    for (std::size_t i = plain.size() - pad; i < plain.size(); ++i)
        if (plain[i] != pad) return std::nullopt;
    return std::string(plain.begin(), plain.end() - static_cast<long>(pad));
}

std::string MakeSaveText(const Bytes& vector, const Bytes& paddedPlain) {
    return EncodeBase64(vector) + EncodeBase64(DesCbcEncryptRaw(vector, vector, paddedPlain));
}

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs openssl with the arguments given, its standard error discarded; true when it exits with 0.
bool RunOpenssl(std::vector<std::string> args) {
    args.insert(args.begin(), "openssl");
    // These pointers refer to the strings in args, so args must not change until the spawn is
    // done.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    int rc = posix_spawnp(&pid, "openssl", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    // The exit status is known only after this wait, which also means the output file is finished
    // before it is read.
    if (waitpid(pid, &status, 0) != pid) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// File names are fixed, so calls sharing a scratch folder must not overlap. The vector serves as
// both key and IV.
std::optional<std::string> OpensslDecode(const std::string& bodyBase64, const Bytes& vector,
                                         const std::string& scratch) {
    std::string in = scratch + "/openssl-in.b64", out = scratch + "/openssl-out.bin";
    // The temporary stream closes at the end of this statement, so the input is on disk before
    // openssl starts.
    std::ofstream(in, std::ios::binary) << bodyBase64;
    // Removes the output of an earlier run so it cannot pass for this one's.
    std::filesystem::remove(out);
    // DES sits in OpenSSL 3's legacy provider.
    if (!RunOpenssl({"enc", "-d", "-des-cbc", "-a", "-A", "-K", Hex(vector), "-iv", Hex(vector), "-in", in,
                     "-out", out, "-provider", "legacy", "-provider", "default"}))
        return std::nullopt;
    return ReadFile(out);
}

}  // namespace

bool OpensslDesAvailable(const std::string& scratch) {
    // "hello" under the key and vector 01 02 03 04 05 06 07 08.
    auto plain = OpensslDecode("CMPEgJh7s+A=", {1, 2, 3, 4, 5, 6, 7, 8}, scratch);
    return plain && *plain == "hello";
}

// Only the prefix is decoded here; the body's Base64, cipher and padding are left to openssl.
std::optional<std::string> OpensslDecodeSaveText(const std::string& saveText, const std::string& scratch) {
    if (saveText.size() < 12) return std::nullopt;
    auto vector = DecodeBase64(std::string_view(saveText).substr(0, 12));
    if (!vector || vector->size() != 8) return std::nullopt;
    return OpensslDecode(saveText.substr(12), *vector, scratch);
}

}  // namespace quor::test
