// Test-side tools that read and make save texts without EncryptHelper, to check its format from outside.
//
// The decoder here uses nettle directly and the standard Base64 and DES-CBC definitions; the openssl runner
// hands the same work to the openssl command line tool when it is installed. Codec and save-store tests share
// them; nothing in the game uses them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/Scratch.h"

namespace quor::test {

using Bytes = std::vector<std::uint8_t>;

// Standard Base64 (nettle's own decoder); nullopt when nettle refuses the text.
std::optional<Bytes> DecodeBase64(std::string_view text);
std::string EncodeBase64(const Bytes& bytes);
std::string Hex(const Bytes& bytes);

// DES-CBC without any padding handling, key and vector given (both 8 bytes).
Bytes DesCbcEncryptRaw(const Bytes& key, const Bytes& vector, const Bytes& plain);
Bytes DesCbcDecryptRaw(const Bytes& key, const Bytes& vector, const Bytes& cipher);

// Decodes a save text by the published format: the first 12 characters are the Base64 of the 8-byte value
// that is key and vector; the rest is the Base64 of the DES-CBC ciphertext with PKCS#7 padding. nullopt
// when the text does not follow the format.
std::optional<std::string> DecodeSaveText(std::string_view saveText);

// Builds a save text from a key/vector and the exact plain bytes to encipher (padding included).
std::string MakeSaveText(const Bytes& vector, const Bytes& paddedPlain);

// True when `openssl enc -des-cbc` works here (the tool is installed and its legacy provider loads).
bool OpensslDesAvailable(const std::string& scratch);
// Deciphers a save text's body with openssl, key and vector from its first 12 characters; nullopt when
// openssl fails.
std::optional<std::string> OpensslDecodeSaveText(const std::string& saveText, const std::string& scratch);

}  // namespace quor::test
