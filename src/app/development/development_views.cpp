#include "app/development/development_views.h"

#include "app/development/development.h"

namespace app {

void DevelopmentView::Show()
{
    for (Button* button : _closeButtons) {
        button->OnClick.RemoveAll(this);
        button->OnClick.Add(this, &DevelopmentView::OnCloseButtonClick);
    }
    View()->SetActive(true);
    _isShown = true;
    OnShown.Raise();
}

void DevelopmentView::Hide()
{
    for (Button* button : _closeButtons)
        button->OnClick.RemoveAll(this);
    View()->SetActive(false);
    _isShown = false;
    OnHide.Raise();
}

void DevelopmentView::OnCloseButtonClick()
{
    Hide();
    OnCloseClick.Raise();
}

void DevelopmentStateChanger::OnCreate()
{
    Development::OnEnableChanged().Add(this, &DevelopmentStateChanger::SwitchState);
    SwitchState(Development::Enabled());
}

/// Puts its options into the debug console while development mode is on.
class DevelopmentConfigurator final : public Component, public IDevelopmentConfigurator {
public:
    struct DevelopmentOption {
        std::string Name;
        std::string Category = "Default";
        bool IsDevelopmentBuildOnly = false;
        IDevelopmentFeature* Feature = nullptr;

        RECORD_FIELDS(Required(Name), Category, IsDevelopmentBuildOnly, Required(Feature))
    };

    bool IsInitialized() const override { return _isInitialized; }

    void Initialize() override
    {
        if (std::exchange(_isInitialized, true))
            return;
        for (const DevelopmentOption& option : _developmentOptions) {
            if (option.IsDevelopmentBuildOnly && !Development::IsDevelopmentBuild)
                continue;
            if (auto* panel = dynamic_cast<IDevelopmentPanel*>(option.Feature)) {
                panel->OnShown.Add(this, &DebugConsole::HidePanel);
                panel->OnHide.Add(this, &DebugConsole::ShowPanel);
            }
            DebugConsole::AddOption(this, {option.Name, option.Category, [&option] { option.Feature->Invoke(); }});
        }
    }

    void Complete() override
    {
        if (!std::exchange(_isInitialized, false))
            return;
        DebugConsole::RemoveOptions(this);
        for (const DevelopmentOption& option : _developmentOptions) {
            if (auto* panel = dynamic_cast<IDevelopmentPanel*>(option.Feature)) {
                panel->OnShown.RemoveAll(this);
                panel->OnHide.RemoveAll(this);
            }
            option.Feature->Dispose();
        }
        DebugConsole::DestroyPanel();
    }

    void ShowConsole() { DebugConsole::ShowPanel(); }

private:
    void OnFirstFrame() override
    {
        if (_dontDestroyable)
            GetNode()->MakePersistent();
        Development::AddConfigurator(this);
    }

    void OnDestroy() override { Development::RemoveConfigurator(this); }

    bool _dontDestroyable = false;
    std::vector<DevelopmentOption> _developmentOptions;
    bool _isInitialized = false;

    FIELDS(Component, _dontDestroyable, _developmentOptions)
    METHODS(Component, &DevelopmentConfigurator::ShowConsole)
};

/// Its node is for development builds only.
class DevelopmentOnly final : public Component {
    void OnCreate() override
    {
        if (!Development::IsDevelopmentBuild)
            GetNode()->SetActive(false);
    }
};

/// Its node is for one platform's edition only. This build shows Android's.
class PlatformDependentObject final : public Component {
public:
    NESTED_ENUM(Platform, None, Android, IOS);

private:
    void OnCreate() override
    {
        if (_platform != Platform::Android)
            GetNode()->SetActive(false);
    }

    Platform _platform = Platform::None;

    FIELDS(Component, _platform)
};

REGISTER_TYPE(DevelopmentView);
REGISTER_TYPE(DevelopmentStateChanger);
REGISTER_TYPE(DevelopmentConfigurator);
REGISTER_TYPE(DevelopmentOnly);
REGISTER_TYPE(PlatformDependentObject);

} // namespace app
