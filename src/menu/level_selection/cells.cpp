/*
 * Dresses a pooled button as an episode or a cross-promotion, and keeps an episode's overlays and
 * tap in step with the download of its scene. SetModel has to come first, since the later steps
 * read the model; the bundle manager follows, and UpdateButtonBehaviour then opens the cell or
 * marks it as coming soon. Opening and status events both end in UpdateLoadingView, which sets the
 * overlays and picks the action for the next tap. Going back to the pool ends the subscription.
 */
#include "menu/level_selection/cells.h"

#include "delivery/web/internet_checker.h"
#include "engine/scene/scene.h"

#include <cctype>
#include <string_view>

namespace menu {
namespace {

// An episode's name is written in one word ("CatchByColour"); its card shows the words apart.
std::string Caption(std::string_view name)
{
    std::string caption;
    for (size_t at = 0; at < name.size(); ++at) {
        // A space goes only between a small letter and a capital, so "ABCGame" and "Level2Map"
        // stay whole. The casts are needed because the cctype functions are undefined for negative
        // char values.
        const bool wordStarts = at > 0 && std::isupper(static_cast<unsigned char>(name[at])) &&
                                std::islower(static_cast<unsigned char>(name[at - 1]));
        if (wordStarts)
            caption += ' ';
        caption += name[at];
    }
    return caption;
}

} // namespace

REGISTER_TYPE(CartoonPartView);
REGISTER_TYPE(CrossPromoButtonView);

void BaseGameView::SetAssetBundleUsageManager(delivery::IAssetBundleUsage* bundles)
{
    // A reused cell may still be subscribed; dropping that first keeps it from handling each
    // change twice.
    ResetAssetBundleUsageManager();
    _assetBundleUsageManager = bundles;
    UpdateLoadingStatus();
    bundles->SceneLoadingStatusChanged.Add(this, &BaseGameView::OnSceneLoadingStatusChanged);
}

void BaseGameView::ResetPoolItem()
{
    GetNode()->SetParent(_defaultParent, Keep::LocalPose);
    GetNode()->SetLocalPosition(Vec3(0));
    ResetAssetBundleUsageManager();
}

void BaseGameView::Open()
{
    IsOpen = true;
    UpdateLoadingStatus();
}

void BaseGameView::ResetAssetBundleUsageManager()
{
    // Only the subscription ends. The pointer is kept, so Open can still ask for the status later.
    if (_assetBundleUsageManager)
        _assetBundleUsageManager->SceneLoadingStatusChanged.RemoveAll(this);
}

void BaseGameView::UpdateLoadingView(SceneLoadingStatus status)
{
    Button->SetInteractable(status == SceneLoadingStatus::Loaded || !IsOpen);
}

Routine CartoonPartView::OpenTimer::UpdateTime(std::function<float()> secondsLeft, Action onComplete) const
{
    Panel->SetActive(true);
    // The time left is asked anew on each pass, so waits that run long do not add up. 125.9
    // seconds show as "02:05 m". With nothing left at the start the panel closes without a wait,
    // and onComplete still runs.
    for (float left = secondsLeft(); left > 0; left = secondsLeft()) {
        const auto seconds = static_cast<int>(left);
        Time->SetText(fmt::format("{:02}:{:02} m", seconds / 60 % 60, seconds % 60));
        co_await Seconds(1);
    }
    Panel->SetActive(false);
    if (onComplete)
        onComplete();
}

void CartoonPartView::CheckFields() const
{
    // The base class lets these be absent, but this cell uses them without a check.
    if (!LoadingView || !NoInternetView || !AssetBundleGate || !NewFeatureContainer)
        throw std::invalid_argument("An episode's cell needs its three overlays and its new mark");
}

void CartoonPartView::SetModel(IButtonModel* model)
{
    auto* episode = dynamic_cast<GameCartoonModel*>(model);
    if (!episode)
        return;
    _model = episode;
    // What the cell's last episode was must not show through.
    IsOpen = false;
    NewFeatureContainer->SetFeatureKey(episode->Data.Scene);
    BaseGameView::SetModel(episode);
    _cartoonName->SetText(episode->Data.Caption.empty() ? Caption(episode->Name()) : episode->Data.Caption);
    SetVisible(true);
}

void CartoonPartView::SetNewScenesData(const app::NewScenesData* newScenes)
{
    const bool isNew = newScenes && _model && std::ranges::count(newScenes->NewScenesInBuild, _model->Data.Scene) > 0;
    NewFeatureContainer->GetNode()->SetActive(isNew);
}

void CartoonPartView::UpdateButtonBehaviour()
{
    if (!_model)
        return;
    EnableComingSoon(_model->Data.ComingSoon);
    if (_model->Data.ComingSoon)
        ClickBehaviour = _model->OnClosedButtonBehaviour;
    else
        Open();
}

void CartoonPartView::OnCartoonPartClicked()
{
    if (IsOpen)
        NewFeatureContainer->SetOpen();
    BaseGameView::OnCartoonPartClicked();
}

void CartoonPartView::UpdateLoadingStatus()
{
    if (_assetBundleUsageManager && _model)
        UpdateLoadingView(_assetBundleUsageManager->GetSceneLoadingStatus(_model->Data.Scene));
}

void CartoonPartView::OnSceneLoadingStatusChanged(const std::string& scene, SceneLoadingStatus status)
{
    // The event names its scene, which may belong to another cell.
    if (!_model || _model->Data.Scene != scene)
        return;
    UpdateLoadingView(status);
    if (status == SceneLoadingStatus::Loaded)
        ResetAssetBundleUsageManager();
}

void CartoonPartView::UpdateLoadingView(SceneLoadingStatus status)
{
    // The internet is asked about only for an open episode that is not loaded; the && stops before
    // it otherwise.
    const bool isOffline =
        IsOpen && status != SceneLoadingStatus::Loaded && !delivery::InternetChecker::Game().IsInternetReachable();
    AssetBundleGate->SetActive(isOffline);
    NoInternetView->SetActive(isOffline);
    LoadingView->SetActive(IsOpen && status == SceneLoadingStatus::Loading);
    Button->SetInteractable(status != SceneLoadingStatus::Loading);
    UpdateButtonBehaviourOnLoading(status);
}

void CartoonPartView::EnableComingSoon(bool state)
{
    NoInternetView->SetActive(false);
    _comingSoon->SetActive(state);
    Preview->SetColor(state ? _comingSoonPreviewColor : Color());
    IsOpen = !state;
}

void CartoonPartView::UpdateButtonBehaviourOnLoading(SceneLoadingStatus status)
{
    // Uses _model unchecked: both paths that lead here have made sure of it.
    if (!IsOpen)
        ClickBehaviour = _model->OnClosedButtonBehaviour;
    else if (status == SceneLoadingStatus::Loaded)
        ClickBehaviour = _model->OnOpenedButtonBehaviour;
    else
        ClickBehaviour = _model->NoInternetButtonBehaviour;
}

void CrossPromoButtonView::SetModel(IButtonModel* model)
{
    if (!dynamic_cast<CrossPromoModel*>(model))
        return;
    BaseGameView::SetModel(model);
    // Set here because UpdateButtonBehaviour does nothing for this kind of cell.
    ClickBehaviour = model->OnOpenedButtonBehaviour;
}

} // namespace menu
