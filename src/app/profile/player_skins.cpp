/*
 * Looks up skins and keeps the child's choice in the current profile, so the static calls need a
 * current profile but no loaded list. Preparing the asset writes a choice into a profile that has
 * none, and checking it rejects repeated keys.
 */
#include "app/profile/player_skins.h"

#include "app/profile/profile_manager.h"
#include "foundation/collections/collection_extensions.h"

namespace app {

REGISTER_TYPE(PlayerSkins);

std::string PlayerSkins::Default()
{
    const std::string chosen = ProfileManager::CurrentProfile()->PlayerSkin();
    return chosen.empty() ? Plain : chosen;
}

void PlayerSkins::SetAsDefault(std::string_view key)
{
    ProfileManager::CurrentProfile()->SetPlayerSkin(key);
}

std::vector<std::string> PlayerSkins::Keys() const
{
    std::vector<std::string> keys;
    for (const SkinDescriptor& skin : _skinDescriptors)
        keys.push_back(skin.Key);
    return keys;
}

PlayerSkins::SkinDescriptor PlayerSkins::operator[](std::string_view key) const
{
    const auto found = std::ranges::find(_skinDescriptors, key, &SkinDescriptor::Key);
    return found != _skinDescriptors.end() ? *found : SkinDescriptor();
}

void PlayerSkins::Prepare()
{
    // Default yields Plain here, so that key is stored, whatever the list's order or contents.
    if (ProfileManager::CurrentProfile()->PlayerSkin().empty())
        SetAsDefault(Default());
}

void PlayerSkins::CheckFields() const
{
    // Lookup by key would reach only the first of two equal ones.
    const std::vector<std::string> repeated = foundation::CollectionExtensions::GetDuplicatedValues(Keys());
    if (!repeated.empty())
        throw std::invalid_argument(fmt::format("The skin '{}' is listed twice", repeated.front()));
}

} // namespace app
