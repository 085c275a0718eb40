#pragma once

#include <string>
#include <string_view>

namespace foundation {

/// Checks that what a parent typed looks like an e-mail address.
struct EmailValidator {
    /// `error` says what is wrong, and is empty for a good address.
    static bool Validate(std::string_view email, std::string& error);
    static bool Validate(std::string_view email);
};

} // namespace foundation
