#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"

namespace delivery {

/// Reads and sets the one asset that a standard component shows or plays.
class IStandardComponentsReferenceParser {
public:
    virtual ~IStandardComponentsReferenceParser() = default;

    /// Sprite renderers and masks, skeletons and audio sources have one; null for any other component.
    static const IStandardComponentsReferenceParser* For(const engine::Component& component);

    virtual engine::Asset* GetAsset(const engine::Component& component) const = 0;
    /// Null clears it.
    virtual void SetAsset(engine::Component& component, engine::Asset* asset) const = 0;
    /// The type of a field that holds such an asset.
    virtual const std::type_info& AssetType() const = 0;
};

} // namespace delivery
