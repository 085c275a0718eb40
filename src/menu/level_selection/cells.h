/*
 * Declares the buttons that the episode list takes from its pools. The base class handles pooling,
 * the tap and the bundle subscription, and leaves the rest as virtual steps with empty or simple
 * defaults, so the list can prepare any cell through the same calls. The episode's cell overrides
 * them to follow a download, while the cross-promotion's cell replaces only the model and bundle
 * steps. A tap runs whatever ClickBehaviour holds at that moment, so each change of state has to
 * refresh it.
 */
#pragma once

#include "delivery/bundles/usage_manager.h"
#include "foundation/scene/pool_controller.h"
#include "menu/level_selection/cell_models.h"
#include "menu/level_selection/new_feature.h"

namespace app {
class Profile;
}

namespace menu {

using delivery::SceneLoadingStatus;

/// A pooled button of the episode list. The list prepares it with the first four methods, in their order.
class BaseGameView : public UiComponent, public foundation::IPoolable {
public:
    virtual void SetModel(IButtonModel* model) { Preview->SetSprite(model->Image()); }
    virtual void SetNewScenesData(const app::NewScenesData* newScenes) {}
    virtual void SetAssetBundleUsageManager(delivery::IAssetBundleUsage* bundles);
    virtual void UpdateButtonBehaviour() {}

    /// Called once the list has come to rest on the cell's topic.
    virtual void UpdateView() {}
    virtual void CheckTimer(const app::Profile&) {}
    // Switches the canvas only and leaves the node active. The list fills up its rows with cells
    // hidden this way.
    virtual void SetVisible(bool state) { Root->SetEnabled(state); }

    // Has to run before the cell is first moved into a list, because ResetPoolItem puts it back
    // under the parent noted here.
    void InitializeItem() override { _defaultParent = GetNode()->Parent(); }
    void ResetPoolItem() override;

protected:
    virtual void OnCartoonPartClicked() { ClickBehaviour.Invoke(); }
    virtual void Open();
    virtual void ResetAssetBundleUsageManager();
    virtual void UpdateLoadingStatus() {}
    virtual void OnSceneLoadingStatusChanged(const std::string& scene, SceneLoadingStatus status) {}
    virtual void UpdateLoadingView(SceneLoadingStatus status);

    engine::Button* Button = nullptr;
    UiImage* Preview = nullptr;
    Canvas* Root = nullptr;
    Node* LoadingView = nullptr;
    Node* NoInternetView = nullptr;
    Node* AssetBundleGate = nullptr;
    menu::NewFeatureContainer* NewFeatureContainer = nullptr;

    // Not owned. Null until the list hands it over, and kept after the subscription ends.
    delivery::IAssetBundleUsage* _assetBundleUsageManager = nullptr;
    /// What the next tap does.
    ButtonBehaviour ClickBehaviour;
    /// Whether the episode has been released.
    bool IsOpen = false;

private:
    // The call through the member pointer is virtual, so a derived cell's own click handler runs.
    void OnCreate() override { Button->OnClick.Add(this, &BaseGameView::OnCartoonPartClicked); }

    Node* _defaultParent = nullptr;

    FIELDS(UiComponent, Required(Button), Required(Preview), Required(Root), LoadingView, NoInternetView,
           AssetBundleGate, NewFeatureContainer)
};

/// An episode. It follows the download of its bundle.
class CartoonPartView final : public BaseGameView {
public:
    /// A countdown panel.
    struct OpenTimer {
        Node* Panel = nullptr;
        UiText* Time = nullptr;

        // The arguments are taken by value because the coroutine goes on after the caller's own
        // have gone. The timer itself has to outlive the routine.
        Routine UpdateTime(std::function<float()> secondsLeft, Action onComplete) const;

        RECORD_FIELDS(Required(Panel), Required(Time))
    };

    void SetModel(IButtonModel* model) override;
    void SetNewScenesData(const app::NewScenesData* newScenes) override;
    void UpdateButtonBehaviour() override;

    void CheckFields() const override;

private:
    void OnCartoonPartClicked() override;
    void UpdateLoadingStatus() override;
    void OnSceneLoadingStatusChanged(const std::string& scene, SceneLoadingStatus status) override;
    void UpdateLoadingView(SceneLoadingStatus status) override;
    void EnableComingSoon(bool state);
    void UpdateButtonBehaviourOnLoading(SceneLoadingStatus status);

    UiText* _cartoonName = nullptr;
    std::optional<OpenTimer> _openTimer;
    Node* _comingSoon = nullptr;
    Color _comingSoonPreviewColor;
    // Null until SetModel is given an episode. It is not cleared on the way back to the pool.
    GameCartoonModel* _model = nullptr;

    FIELDS(BaseGameView, Required(_cartoonName), _openTimer, Required(_comingSoon), _comingSoonPreviewColor)
};

/// Another app of the maker's.
class CrossPromoButtonView final : public BaseGameView {
public:
    void SetModel(IButtonModel* model) override;
    // Keeps the pointer without subscribing, as this cell shows no download.
    void SetAssetBundleUsageManager(delivery::IAssetBundleUsage* bundles) override
    {
        _assetBundleUsageManager = bundles;
    }
};

} // namespace menu
