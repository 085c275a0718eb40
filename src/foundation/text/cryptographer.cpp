/*
 * Turns a pass phrase and some bytes into a record that carries all that decryption needs except
 * the phrase itself. Encrypting draws fresh random bytes, derives the key and joins the pieces;
 * decrypting cuts them apart at the same fixed offsets and derives the same key again. The String
 * forms wrap this in Base64.
 */
#include "foundation/text/cryptographer.h"

#include "engine/formats/crypto.h"

namespace foundation {

using namespace engine;

namespace {

constexpr size_t SaltSize = 32;
constexpr size_t InitialVectorSize = Rijndael256::BlockSize;
constexpr size_t KeySizeInBits = 256;
constexpr int DerivationIterations = 1000;

// The same phrase and salt must give the same key on both sides, so changing the iteration count
// or key size makes existing records unreadable. The size is passed on in bytes: 256 / 8 = 32.
std::string KeyFor(std::string_view passPhrase, std::string_view salt)
{
    return DeriveKey(passPhrase, salt, DerivationIterations, KeySizeInBits / 8);
}

} // namespace

std::string Cryptographer::Encrypt(std::string_view plainBytes, std::string_view passPhrase)
{
    // New salt and vector on each call make equal texts encrypt to different records.
    const std::string salt = SecureRandomBytes(SaltSize);
    const std::string initialVector = SecureRandomBytes(InitialVectorSize);
    return salt + initialVector + Rijndael256::Encrypt(plainBytes, KeyFor(passPhrase, salt), initialVector);
}

std::string Cryptographer::StringEncrypt(std::string_view plainText, std::string_view passPhrase)
{
    return ToBase64(Encrypt(plainText, passPhrase));
}

std::string Cryptographer::Decrypt(std::string_view cipher, std::string_view passPhrase)
{
    // Without this check a short record would make substr throw std::out_of_range instead of
    // CipherError.
    if (cipher.size() < SaltSize + InitialVectorSize)
        throw CipherError("The cipher record is too short");

    const std::string_view salt = cipher.substr(0, SaltSize);
    const std::string_view initialVector = cipher.substr(SaltSize, InitialVectorSize);
    const std::string_view blocks = cipher.substr(SaltSize + InitialVectorSize);
    std::optional<std::string> plain = Rijndael256::Decrypt(blocks, KeyFor(passPhrase, salt), initialVector);
    if (!plain)
        throw CipherError("The pass phrase is wrong or the cipher text is damaged");
    return std::move(*plain);
}

std::string Cryptographer::StringDecrypt(std::string_view cipherText, std::string_view passPhrase)
{
    const std::optional<std::string> cipher = FromBase64(cipherText);
    if (!cipher)
        throw CipherError("The cipher text is not Base64");
    return Decrypt(*cipher, passPhrase);
}

std::string StingEncryptorByStringKey::Encrypt(std::optional<std::string_view> data)
{
    if (!data)
        throw std::invalid_argument("Cant encrypt null data");
    return std::string(*data);
}

std::string StingEncryptorByStringKey::Decrypt(std::optional<std::string_view> data)
{
    return std::string(data.value_or(""));
}

} // namespace foundation
