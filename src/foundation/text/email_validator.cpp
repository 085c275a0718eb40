/*
 * Accepts a text when removing whatever matches the address pattern leaves nothing over, and words
 * the error for the caller otherwise.
 */
#include "foundation/text/email_validator.h"

#include <stdexcept>

#include "engine/formats/pattern.h"

namespace foundation {

using namespace engine;

namespace {

bool IsNothingButAddress(std::string_view text)
{
    static const Pattern address(R"(\w+([-+.']\w+)*@\w+([-.]\w+)*\.\w+([-.]\w+)*)");
    try {
        return address.Replace(text, "").empty();
    } catch (const std::runtime_error&) {
        // The search gave up, which no real address makes it do.
        return false;
    }
}

} // namespace

bool EmailValidator::Validate(std::string_view email, std::string& error)
{
    if (email.empty())
        error = "E-mail can`t be empty!";
    else if (!IsNothingButAddress(email))
        error = "E-mail must be an e-mail!";
    else
        error.clear();
    return error.empty();
}

bool EmailValidator::Validate(std::string_view email)
{
    std::string error;
    return Validate(email, error);
}

} // namespace foundation
