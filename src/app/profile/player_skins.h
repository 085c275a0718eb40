#pragma once

#include "engine/assets/asset.h"

#include <string>
#include <vector>

namespace app {

using namespace engine;

/// The looks that the child can choose for Tumo, in the order of the carousel (settings/player_skins).
/// The choice itself is kept in the profile.
class PlayerSkins : public DataAsset {
public:
    struct SkinDescriptor {
        /// The skin's name in Tumo's rig.
        std::string Key;
        /// What is written under the figure.
        std::string Name;

        bool operator==(const SkinDescriptor&) const = default;
        RECORD_FIELDS(Required(Key), Name)
    };

    static constexpr char Plain[] = "TUMO";

    /// The key of the chosen skin; the plain one until one is chosen.
    static std::string Default();
    static void SetAsDefault(std::string_view key);

    std::vector<std::string> Keys() const;
    const std::vector<SkinDescriptor>& Descriptions() const { return _skinDescriptors; }
    /// An empty descriptor for an unknown key.
    SkinDescriptor operator[](std::string_view key) const;

    /// A profile without a skin is given the first choice.
    void Prepare() override;
    void CheckFields() const override;

private:
    std::vector<SkinDescriptor> _skinDescriptors;

    FIELDS(DataAsset, _skinDescriptors)
};

} // namespace app
