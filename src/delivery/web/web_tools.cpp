/*
 * Splits query strings, escapes text to ASCII, hashes with a salt and masks with a key. The
 * functions keep no state of their own, and apart from a drawn salt the result depends on the
 * arguments alone. Encrypt and Decrypt share one masking step and differ in whether Base64 comes
 * after or before it.
 */
#include "delivery/web/web_tools.h"

#include "engine/core/random.h"
#include "engine/formats/crypto.h"
#include "engine/formats/pattern.h"

namespace delivery {
namespace {

using engine::HashAlgorithm;

constexpr int ShortestSalt = 4;
constexpr int LongestSalt = 7;

HashAlgorithm AlgorithmNamed(std::string_view name)
{
    constexpr std::pair<std::string_view, HashAlgorithm> Algorithms[] = {
        {"MD5", HashAlgorithm::Md5},       {"SHA1", HashAlgorithm::Sha1},     {"SHA256", HashAlgorithm::Sha256},
        {"SHA384", HashAlgorithm::Sha384}, {"SHA512", HashAlgorithm::Sha512},
    };
    for (const auto& [standardName, algorithm] : Algorithms) {
        // The match is exact: "sha256" and "SHA-256" both end in the exception.
        if (standardName == name)
            return algorithm;
    }
    throw std::invalid_argument(fmt::format("Hash algorithm: {}, not found.", name));
}

std::string GenerateRandomSalt()
{
    const auto length = static_cast<size_t>(engine::Random::Range(ShortestSalt, LongestSalt + 1));
    std::string salt;
    while (salt.size() < length) {
        salt += engine::SecureRandomBytes(length - salt.size());
        // Removing zero bytes may leave the salt short, so the loop draws just what is missing: 6
        // bytes with one zero among them leave 5, and the next round asks for 1.
        std::erase(salt, '\0');
    }
    return salt;
}

std::string MaskWithKey(std::string bytes, std::string_view key)
{
    if (key.empty())
        throw std::invalid_argument("The key must not be empty");
    // XOR undoes itself, so the same key turns the result back. The key repeats: with a key of 3
    // bytes, the byte at index 4 meets key[1].
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= key[i % key.size()];
    return bytes;
}

} // namespace

QueryParameters WebTool::DecodeQueryParameters(std::string_view uri)
{
    QueryParameters parameters;
    const size_t mark = uri.find('?');
    if (mark == std::string_view::npos)
        return parameters;

    const engine::Pattern betweenEqualsSigns("[^=]+");
    for (const engine::PatternMatch& piece : engine::Pattern("[^&;]+").AllIn(uri.substr(mark + 1))) {
        const std::vector<engine::PatternMatch> parts = betweenEqualsSigns.AllIn(piece.Text);
        if (parts.empty())
            continue;
        std::string value;
        // The split took the equals signs out, so they are put back between the parts of the
        // value: "a=b=c" gives "b=c", and "a" alone gives an empty value.
        for (size_t i = 1; i < parts.size(); ++i)
            value += i == 1 ? parts[i].Text : "=" + parts[i].Text;

        const auto earlier = std::ranges::find(parameters, parts[0].Text, &QueryParameters::value_type::first);
        // From "?a=1&b=2;a=3" come a with "1,3" and then b with "2".
        if (earlier == parameters.end())
            parameters.emplace_back(parts[0].Text, value);
        else
            earlier->second += "," + value;
    }
    return parameters;
}

std::string WebTool::ConvertSpecificLettersToUnicode(std::string_view input)
{
    std::string text;
    for (const engine::PatternMatch& run : engine::Pattern(R"(([ -~]+)|([^\x00-\x7f]+)|[\x00-\x7f])").AllIn(input)) {
        if (!run.Groups[0].empty()) {
            text += run.Text;
        } else if (!run.Groups[1].empty()) {
            // Beyond ASCII these are JSON's own escapes.
            const std::string quoted = engine::Json(run.Text).Write({.Ascii = true});
            text += quoted.substr(1, quoted.size() - 2);
        } else {
            text += fmt::format("\\u{:04x}", static_cast<int>(run.Text[0]));
        }
    }
    return text;
}

std::string HashAlgorithmsTool::GetHashWithAlgorithm(const std::string& text, std::string_view algorithmName,
                                                     std::optional<std::string> salt)
{
    if (!salt)
        salt = GenerateRandomSalt();
    // The salt follows the digest as raw bytes, so a reader can part them by the digest's length:
    // with SHA256 the first 32 bytes are the digest and the rest is salt.
    return engine::ToBase64(engine::Digest(AlgorithmNamed(algorithmName), text + *salt) + *salt);
}

std::string XORBase64::Encrypt(std::string value, std::string_view key)
{
    return engine::ToBase64(MaskWithKey(std::move(value), key));
}

std::string XORBase64::Decrypt(std::string_view value, std::string_view key)
{
    std::optional<std::string> masked = engine::FromBase64(value);
    if (!masked)
        throw std::invalid_argument("The value is not Base64");
    return MaskWithKey(std::move(*masked), key);
}

} // namespace delivery
