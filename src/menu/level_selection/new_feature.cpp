/*
 * Hides a badge once what it marks is recorded as seen. A mark without children looks up its own
 * key in one shared store, a parent asks its children, and a category keeps the answer it worked
 * out when initialised. While enabled, a mark checks again whenever the store reports a set
 * object.
 */
#include "menu/level_selection/new_feature.h"

#include "engine/scene/scene.h"

namespace menu {
namespace {

struct SeenFeatures {
    foundation::SavableBase Store{"FeatureStruct"};
};

} // namespace

REGISTER_TYPE(NewFeatureContainer);
REGISTER_TYPE(CategoryNewFeature);

foundation::SavableBase& NewFeatureContainer::Saver()
{
    return State<SeenFeatures>().Store;
}

void NewFeatureContainer::SetFeatureKey(std::string key)
{
    _featureKey = std::move(key);
    HideIfOpen();
}

bool NewFeatureContainer::IsOpen() const
{
    if (ChildFeatures.empty())
        return Saver().HasObject(_featureKey);
    return std::ranges::all_of(ChildFeatures, &NewFeatureContainer::IsOpen);
}

void NewFeatureContainer::SetOpen()
{
    if (ChildFeatures.empty())
        Saver().SetObject(_featureKey, Json::Object());
}

void NewFeatureContainer::ResetState()
{
    Saver().RemoveObject(_featureKey);
    GetNode()->SetActive(true);
}

void NewFeatureContainer::HideIfOpen()
{
    if (IsOpen())
        OpenReaction();
}

void NewFeatureContainer::OnEnable()
{
    // Keys set while the mark was disabled went unheard, so it also checks at once.
    Saver().OnObjectSet.Add(this, [this] { HideIfOpen(); });
    HideIfOpen();
}

void CategoryNewFeature::Initialize(const app::NewScenesData& newScenes, const std::vector<app::CartoonPart>& episodes)
{
    // Only episodes whose scene this build lists as new can keep the mark up; with none of them,
    // or an empty list, it counts as open.
    _isOpen = std::ranges::none_of(episodes, [&newScenes](const app::CartoonPart& episode) {
        return std::ranges::count(newScenes.NewScenesInBuild, episode.Scene) > 0 && !Saver().HasObject(episode.Scene);
    });
    HideIfOpen();
}

} // namespace menu
