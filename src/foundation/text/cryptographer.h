#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace foundation {

/// A cipher text that is malformed or damaged, or was made with another pass phrase.
class CipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Encrypts with a key derived from a pass phrase. A cipher record stands alone: 32 bytes of salt, 32 of initial
/// vector, then Rijndael-256 blocks. The String forms carry it as Base64. Safe on any thread.
struct Cryptographer {
    static std::string Encrypt(std::string_view plainBytes, std::string_view passPhrase);
    static std::string StringEncrypt(std::string_view plainText, std::string_view passPhrase);

    // Both throw CipherError.
    static std::string Decrypt(std::string_view cipher, std::string_view passPhrase);
    static std::string StringDecrypt(std::string_view cipherText, std::string_view passPhrase);
};

/// For code that only ever reads cipher texts.
struct StringEncryptor {
    static std::string Decrypt(std::string_view cipherText, std::string_view passPhrase)
    {
        return Cryptographer::StringDecrypt(cipherText, passPhrase);
    }
};

/// The cipher of the remote configuration, which travels as plain text: it changes nothing and hides nothing.
struct StingEncryptorByStringKey {
    /// Throws std::invalid_argument when there is no text.
    static std::string Encrypt(std::optional<std::string_view> data);
    static std::string Decrypt(std::optional<std::string_view> data);
};

} // namespace foundation
