#include "app/development/development.h"
#include "app/development/development_view.h"

namespace app {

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
REGISTER_TYPE(DevelopmentConfigurator);

} // namespace app
