/*
 * Stores each printable's new mark in the preferences and rejects a malformed catalogue version.
 */
#include "delivery/printables/catalogue.h"

#include "engine/formats/pattern.h"
#include "engine/platform/preferences.h"

namespace delivery {

REGISTER_TYPE(PrintablesDataStorage);

bool PrintableItem::IsNew() const
{
    return engine::Preferences::GetInt(_id, _isNew) == 1;
}

void PrintableItem::SetNew(bool isNew)
{
    engine::Preferences::SetInt(_id, isNew);
}

void PrintablesDataStorage::CheckFields() const
{
    // Two groups of digits with a dot, then a last one: "1.0.2" passes, "1.0" throws.
    if (!engine::Pattern(R"(^(\d+\.){2}(\d+)$)").IsFoundIn(_version))
        throw std::invalid_argument(fmt::format("the version '{}' must be three numbers, as in 1.0.2", _version));
}

} // namespace delivery
