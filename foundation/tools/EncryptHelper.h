// The save-text codec: DES-CBC under a random 8-byte value that travels in front of the ciphertext, in
// Base64.
//
// EncryptHelper turns a text into one line of save text and back. Every encoding draws a fresh 8-byte value
// from the system's cryptographic random source; that value is both the DES key and the CBC vector, and its
// Base64 form (always 12 characters) opens the save text, followed by the Base64 of the ciphertext (PKCS#7
// padding). The program therefore holds no key: a save text carries everything needed to decode it. The save
// stores (Config_Base, through the background writer of ConfigSaveHandler.h) and the store platform's client
// resource use it. Static, stateless apart from the replaceable random source; callable from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Quor::Tools {

// Raised by EncryptHelper::Decrypt for a text that is not a valid save text.
class EncryptError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class EncryptHelper {
  public:
    // Length of the Base64 text of the 8-byte vector at the start of every save text.
    static constexpr std::size_t VECTOR_TEXT_LENGTH = 12;
    // DES block, key and vector size in bytes.
    static constexpr std::size_t BLOCK_SIZE = 8;

    // Encodes UTF-8 `content` under a freshly drawn vector. Throws std::invalid_argument when `content` is
    // not valid UTF-8, std::system_error when the random source fails.
    static std::string Encrypt(std::string_view content);

    // Decodes a save text back to its content. Throws EncryptError when the text is shorter than 12
    // characters, is not Base64, does not decipher to valid PKCS#7 padding or does not give UTF-8 text.
    // ASCII white space inside the ciphertext part is skipped (a trailing line break added by an editor).
    static std::string Decrypt(std::string_view encryptedContent);

    // Fills the span with random bytes. The default reads getrandom(2); tests install their own to steer
    // the vector (it is called under a lock, from whichever thread encodes). Passing an empty function
    // restores the default.
    using RandomSource = std::function<void(std::span<std::uint8_t>)>;
    static void SetRandomSource(RandomSource source);
};

}  // namespace Quor::Tools
