#pragma once

#include "delivery/web/endpoint.h"

#include <optional>

namespace delivery {

struct WebTool {
    /// The query's names in the order in which they first appear, each with its values joined by commas.
    /// Nothing is unescaped.
    static QueryParameters DecodeQueryParameters(std::string_view uri);
    /// Writes everything but printable ASCII as "\u" and a UTF-16 code.
    static std::string ConvertSpecificLettersToUnicode(std::string_view input);
};

struct HashAlgorithmsTool {
    /// Base64 of the digest of text and salt, followed by the salt. Without a salt a random one is drawn.
    /// The algorithm is MD5, SHA1, SHA256, SHA384 or SHA512; another name throws std::invalid_argument.
    static std::string GetHashWithAlgorithm(const std::string& text, std::string_view algorithmName,
                                            std::optional<std::string> salt = {});
};

/// Masks a text with a repeating key. It keeps out a casual reader and nobody else.
/// An empty key, or a value that is not Base64, throws std::invalid_argument.
struct XORBase64 {
    static std::string Encrypt(std::string value, std::string_view key);
    static std::string Decrypt(std::string_view value, std::string_view key);
};

} // namespace delivery
