#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hashes, keys and their text forms. Raw bytes travel in strings.
namespace engine {

enum class HashAlgorithm { Md5, Sha1, Sha256, Sha384, Sha512 };

std::string Digest(HashAlgorithm algorithm, std::string_view bytes);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// The standard alphabet, padded, on one line.
std::string ToBase64(std::string_view bytes);
/// Passes over white space; none for anything else that is not padded Base64.
std::optional<std::string> FromBase64(std::string_view text);

/// Fit for keys and salts, and independent of the game's seeded random source.
std::string SecureRandomBytes(std::size_t count);

/// PBKDF2 with HMAC-SHA1.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keySize);

/// Rijndael with a 256-bit block (which AES lacks), chained in CBC mode and
/// padded as in PKCS #7. The key and the initial vector are one block each;
/// another size throws std::invalid_argument.
namespace Rijndael256 {

inline constexpr std::size_t BlockSize = 32;

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view initialVector);
/// None when the length or the padding is wrong, which is how a wrong key
/// usually shows.
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view initialVector);

} // namespace Rijndael256

} // namespace engine
