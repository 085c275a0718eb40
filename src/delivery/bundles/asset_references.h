#pragma once

#include "engine/scene/scene.h"

namespace delivery {

/// Says what to put where in one component.
struct ComponentReferenceContainer {
    engine::Component* Component = nullptr;
    /// JSON. For a standard component, the path of its asset. For any other, an object from the name of a field to
    /// what it holds: a path, an array of paths, an object for a record, or an array of objects for a list of records.
    /// An empty path in an array keeps the element that is there.
    std::string Properties;
    /// For messages.
    std::string ComponentName;

    RECORD_FIELDS(Component, Properties, ComponentName)
};

/// Fills asset fields from the loaded bundles when it is created. A scene file that names a missing asset cannot be
/// loaded at all; a reference given here may lie in a bundle that is not there yet, and then stays empty.
///
/// The standard components are sprite renderers and masks, skeletons and audio sources. In other components, fields of
/// sprites, textures, rigs and clips can be filled. A description that does not fit is logged and passed over.
class AssetReferencesManager : public engine::Component {
public:
    std::vector<ComponentReferenceContainer> StandardComponentsReferences;
    std::vector<ComponentReferenceContainer> CustomComponentsReferences;
    /// The paths that the references name. With none, nothing is touched.
    std::vector<std::string> Assets;

    /// False clears the references instead.
    void AssignAssetReferences(bool assign);

protected:
    AssetReferencesManager() { SkipFrameHooks(); }

    virtual void OnInitialized();

private:
    void OnCreate() final { OnInitialized(); }

    FIELDS(Component, StandardComponentsReferences, CustomComponentsReferences, Assets)
};

class SceneAssetsManager final : public AssetReferencesManager {};

/// When its object goes, so do the assets that the scene itself does not use.
class PrefabAssetsManager final : public AssetReferencesManager {
    void OnDestroy() override;
};

} // namespace delivery
