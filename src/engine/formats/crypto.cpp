/*
 * Wraps OpenSSL for hashes, Base64, random bytes and key derivation, and libmcrypt for Rijndael
 * with 256-bit blocks. Each function sizes a string for the result, lets the library fill it and
 * trims it to the true length. A library that fails or lacks an algorithm leads to an exception,
 * whereas text or cipher data that cannot be decoded gives an empty optional. Nothing is kept
 * between calls.
 */
#include "engine/formats/crypto.h"

#include <fmt/core.h>
#include <mcrypt.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <iterator>
#include <stdexcept>

namespace engine {
namespace {

const unsigned char* Octets(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* OctetsToFill(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

const EVP_MD* DigestMethod(HashAlgorithm algorithm)
{
    switch (algorithm) {
    case HashAlgorithm::Md5: return EVP_md5();
    case HashAlgorithm::Sha1: return EVP_sha1();
    case HashAlgorithm::Sha256: return EVP_sha256();
    case HashAlgorithm::Sha384: return EVP_sha384();
    case HashAlgorithm::Sha512: return EVP_sha512();
    }
    // Reached only by a value outside the enumeration, such as one cast from a number.
    throw std::invalid_argument("Unknown hash algorithm");
}

using BlockOperation = int (*)(MCRYPT, void*, int);

// Encrypts or decrypts in place, depending on the operation passed. The blocks must already be a
// multiple of 32 bytes long; both callers see to that.
void RunRijndael(BlockOperation operation, std::string& blocks, std::string key, std::string initialVector)
{
    if (key.size() != Rijndael256::BlockSize || initialVector.size() != Rijndael256::BlockSize)
        throw std::invalid_argument("The key and the initial vector must have 256 bits");
    // The library takes these names as plain char pointers, so they are arrays and not literals.
    char algorithm[] = MCRYPT_RIJNDAEL_256;
    char mode[] = MCRYPT_CBC;
    const MCRYPT cipher = mcrypt_module_open(algorithm, nullptr, mode, nullptr);
    if (cipher == MCRYPT_FAILED)
        throw std::runtime_error("The Rijndael cipher is not available");

    bool done = false;
    // A negative result means that there is nothing to deinitialise. The module is closed in
    // either case, and the exception waits until after that so that the handle does not leak.
    if (mcrypt_generic_init(cipher, key.data(), static_cast<int>(key.size()), initialVector.data()) >= 0) {
        done = operation(cipher, blocks.data(), static_cast<int>(blocks.size())) == 0;
        mcrypt_generic_deinit(cipher);
    }
    mcrypt_module_close(cipher);
    if (!done)
        throw std::runtime_error("The Rijndael cipher failed");
}

} // namespace

std::string Digest(HashAlgorithm algorithm, std::string_view bytes)
{
    // Room for the longest digest; the call reports the real size, 32 bytes for SHA-256, and the
    // rest is cut off.
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned size = 0;
    if (!EVP_Digest(bytes.data(), bytes.size(), OctetsToFill(digest), &size, DigestMethod(algorithm), nullptr))
        throw std::runtime_error("The hash algorithm is not available");
    digest.resize(size);
    return digest;
}

std::string ToHex(std::string_view bytes)
{
    std::string text;
    // Without the cast, a byte from 0x80 up could be a negative char and print with a minus sign.
    for (const char byte : bytes)
        fmt::format_to(std::back_inserter(text), "{:02x}", static_cast<unsigned char>(byte));
    return text;
}

std::string ToBase64(std::string_view bytes)
{
    // Every three bytes begun take four digits, and one more place is for the zero that the
    // library writes at the end. Five bytes need 8 + 1 places; the returned length, 8, leaves the
    // zero out.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    const int length = EVP_EncodeBlock(OctetsToFill(text), Octets(bytes), static_cast<int>(bytes.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Empty text gives an empty string, not none.
std::optional<std::string> FromBase64(std::string_view text)
{
    std::string digits(text);
    std::erase_if(digits,
                  [](char letter) { return std::string_view(" \t\r\n").find(letter) != std::string_view::npos; });

    // The library takes "=" for a zero digit wherever it stands, and counts the
    // padding as data.
    const std::size_t firstPad = digits.find('=');
    // Counts from the first "=" to the end, so a digit after a "=" counts as well. "TWE=" has one
    // and yields two bytes; "TW=a" counts two but does not end in "=", and is refused.
    const std::size_t padding = firstPad == std::string::npos ? 0 : digits.size() - firstPad;
    if (digits.size() % 4 != 0 || padding > 2 || (padding > 0 && digits.back() != '='))
        return std::nullopt;

    std::string bytes(digits.size() / 4 * 3, '\0');
    const int length = EVP_DecodeBlock(OctetsToFill(bytes), Octets(digits), static_cast<int>(digits.size()));
    // Failure gives -1, and digits dropped at the end give a short length; comparing with the full
    // size refuses both.
    if (length != static_cast<int>(bytes.size()))
        return std::nullopt;
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string SecureRandomBytes(std::size_t count)
{
    std::string bytes(count, '\0');
    // Anything but 1 is a failure, and the string would then not hold random bytes.
    if (RAND_bytes(OctetsToFill(bytes), static_cast<int>(count)) != 1)
        throw std::runtime_error("The system has no secure random source");
    return bytes;
}

// The same four arguments give the same key, so the salt, the count and the size must be known
// again to repeat it. A key for Rijndael256 needs a size of 32.
std::string DeriveKey(std::string_view password, std::string_view salt, int iterations, std::size_t keySize)
{
    std::string key(keySize, '\0');
    if (!PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), Octets(salt),
                                static_cast<int>(salt.size()), iterations, static_cast<int>(keySize),
                                OctetsToFill(key)))
        throw std::runtime_error("The key could not be derived");
    return key;
}

std::string Rijndael256::Encrypt(std::string_view plain, std::string_view key, std::string_view initialVector)
{
    // Between 1 and 32 bytes, each holding their number: 40 bytes get 24 more, and 64 get a whole
    // block of 32. As there is always some padding, Decrypt can tell it from data.
    const std::size_t padding = BlockSize - plain.size() % BlockSize;
    std::string blocks(plain);
    blocks.append(padding, static_cast<char>(padding));
    RunRijndael(mcrypt_generic, blocks, std::string(key), std::string(initialVector));
    return blocks;
}

std::optional<std::string> Rijndael256::Decrypt(std::string_view cipher, std::string_view key,
                                                std::string_view initialVector)
{
    // Also protects the look at the last byte below, which needs at least one.
    if (cipher.empty() || cipher.size() % BlockSize != 0)
        return std::nullopt;
    std::string blocks(cipher);
    RunRijndael(mdecrypt_generic, blocks, std::string(key), std::string(initialVector));

    const std::size_t padding = static_cast<unsigned char>(blocks.back());
    // The last byte must be from 1 to 32 and stand that many times at the end. A final 1 passes by
    // itself, which is why a wrong key does not show every time.
    if (padding == 0 || padding > BlockSize || !blocks.ends_with(std::string(padding, blocks.back())))
        return std::nullopt;
    blocks.resize(blocks.size() - padding);
    return blocks;
}

} // namespace engine
