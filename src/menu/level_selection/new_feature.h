#pragma once

#include "app/game_structure.h"
#include "engine/scene/component.h"
#include "foundation/storage/savable_base.h"

namespace menu {

using namespace engine;

/// A "new" badge, which hides its object for good once what it marks has been opened.
class NewFeatureContainer : public Component {
public:
    /// The keys that have been seen.
    static foundation::SavableBase& Saver();

    /// A mark that has these stands for them all, and has no key of its own.
    std::vector<NewFeatureContainer*> ChildFeatures;

    const std::string& FeatureKey() const { return _featureKey; }
    void SetFeatureKey(std::string key);

    virtual bool IsOpen() const;
    void SetOpen();
    /// Shows the mark again. The file follows at the next save.
    void ResetState();

protected:
    virtual void OpenReaction() { GetNode()->SetActive(false); }
    void HideIfOpen();

private:
    void OnEnable() override;
    void OnDisable() override { Saver().OnObjectSet.RemoveAll(this); }

    std::string _featureKey;

    FIELDS(Component, _featureKey, ChildFeatures)
};

/// The mark of a list of episodes, as they were when it was last initialised.
class CategoryNewFeature final : public NewFeatureContainer {
public:
    void Initialize(const app::NewScenesData& newScenes, const std::vector<app::CartoonPart>& episodes);
    bool IsOpen() const override { return _isOpen; }

private:
    bool _isOpen = false;
};

} // namespace menu
