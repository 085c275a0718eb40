#pragma once

#include "engine/assets/asset.h"

namespace menu {

using namespace engine;

/// Where the game is to be had (settings/store).
class StoreSettings final : public DataAsset {
public:
    static StoreSettings& Current();

    std::string AndroidPage;
    /// For every other platform; empty while no store there has the game.
    std::string OtherPage;

    const std::string& Page() const;

    FIELDS(DataAsset, AndroidPage, OtherPage)
};

struct AppRating {
    static bool HasStore() { return !StoreSettings::Current().Page().empty(); }
    /// Opens the game's page in the store, if it has one.
    static void ShowRate();
};

} // namespace menu
