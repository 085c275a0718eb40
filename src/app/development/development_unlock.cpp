#include "app/config/configs_provider.h"
#include "app/config/remote_records.h"
#include "app/development/development.h"
#include "app/development/development_views.h"
#include "app/device/device_data.h"
#include "delivery/web/internet_checker.h"
#include "engine/ui/text_field.h"
#include "foundation/service_container.h"

// The way into development mode: twenty quick taps on a hidden button, then a password that only a server knows.
namespace app {

class UnlockDevelopmentView final : public DevelopmentView {
public:
    Event<> OnClick;

private:
    void OnEnable() override
    {
        _unlockButton->OnClick.Add(this, [this] { OnClick.Raise(); });
    }

    void OnDisable() override { _unlockButton->OnClick.RemoveAll(this); }

    Button* _unlockButton = nullptr;

    FIELDS(DevelopmentView, Required(_unlockButton))
};

class PasswordView final : public DevelopmentView {
public:
    Event<> OnContinueClick;
    Event<> OnSomethingWrongClosed;

    void Show() override
    {
        EnableLoading(false);
        EnableSomethingWrong(false);
        DevelopmentView::Show();
    }

    void Hide() override
    {
        ResetInput();
        DevelopmentView::Hide();
    }

    const std::string& TypedText() const { return _input->GetText(); }
    void ResetInput() { _input->SetText(""); }
    void EnableLoading(bool enable) { _loadingView->SetActive(enable); }
    void EnableSomethingWrong(bool enable) { _somethingWrongView->SetActive(enable); }

private:
    void OnCreate() override
    {
        _continue->OnClick.Add(this, [this] { OnContinueClick.Raise(); });
        for (Button* button : _somethingWrongCloseButtons)
            button->OnClick.Add(this, [this] { OnSomethingWrongClosed.Raise(); });
    }

    TextField* _input = nullptr;
    Button* _continue = nullptr;
    Node* _loadingView = nullptr;
    Node* _somethingWrongView = nullptr;
    std::vector<Button*> _somethingWrongCloseButtons;

    FIELDS(DevelopmentView, Required(_input), Required(_continue), Required(_loadingView),
           Required(_somethingWrongView), _somethingWrongCloseButtons)
};

/// Runs the dialog, and asks the server about what was typed. Only status 200 accepts it.
class PasswordController final : public Entity {
public:
    PasswordController(PasswordView& view, delivery::Endpoint endpoint, const IDeviceData& deviceData)
        : _view(view), _endpoint(std::move(endpoint)), _deviceData(deviceData)
    {
        _view.OnContinueClick.Add(this, [this] { StartRoutine(this, ValidatePassword(_view.TypedText())); });
        _view.OnCloseClick.Add(this, [this] { OnValidate.Raise(false); });
        _view.OnSomethingWrongClosed.Add(this, [this] { OnValidate.Raise(false); });
    }

    /// False when the dialog is closed without an accepted password.
    Event<bool> OnValidate;

    void Initialize() { _view.Show(); }

    void Complete()
    {
        StopRoutines(this);
        _view.Hide();
    }

private:
    Routine ValidatePassword(std::string password)
    {
        if (_endpoint.Url().empty()) {
            _view.EnableSomethingWrong(true);
            co_return;
        }

        _view.EnableLoading(true);
        if (!co_await _connectionChecker.CheckConnectionAsync())
            co_return;

        // The web log leaves out what a member with "secret" in its name holds.
        delivery::BaseRequestData request(_deviceData);
        request.AddRequestParameter("secretString", password);
        delivery::BaseRequestExecutor executor(_endpoint);
        const delivery::TransporterResponse response = co_await executor.RequestAsync(request);
        _view.EnableLoading(false);
        if (response.StatusCode == delivery::StatusOk)
            OnValidate.Raise(true);
        else
            _view.EnableSomethingWrong(true);
    }

    PasswordView& _view;
    delivery::Endpoint _endpoint;
    const IDeviceData& _deviceData;
    delivery::DefaultConnectionChecker _connectionChecker;
};

/// Counts the taps. While development mode is on, the same taps switch it off.
class UnlockDevelopmentConfigurator final : public Component, public IDevelopmentUnLocker {
private:
    static constexpr int UnHideClicks = 20;
    /// A pause as long as this, in seconds, starts the count afresh.
    static constexpr double MinTimeForClick = 0.3;

    void OnFirstFrame() override
    {
        auto* configs = foundation::ServiceContainer::Instance().GetService<IConfigsProvider>();
        if (!configs)
            return;
        // Only an outermost canvas covers the screen, whatever holds the button.
        _passwordView->GetNode()->SetParent(nullptr, Keep::LocalPose);
        if (_dontDestroyable) {
            GetNode()->MakePersistent();
            _passwordView->GetNode()->MakePersistent();
        }
        Development::AddDevelopmentModeUnLocker(this);

        const auto settings = configs->GetConfig<DevelopmentSettings>(SettingsKeys::DevelopmentSettingsKey);
        _passwordController.emplace(*_passwordView, settings.PasswordValidationEndpoint,
                                    *DeviceDataFactory::GetDeviceData());
        _passwordController->OnValidate.Add(this, &UnlockDevelopmentConfigurator::OnValidatePassword);
        _passwordController->Complete();
        _unlockView->OnClick.Add(this, &UnlockDevelopmentConfigurator::OnClickUnlock);
        _unlockView->Show();
    }

    void OnDestroy() override { Development::RemoveDevelopmentModeUnLocker(this); }

    void OnClickUnlock()
    {
        const double now = Time::PreciseUnscaledNow();
        if (now - std::exchange(_lastClickTime, now) >= MinTimeForClick)
            _clicks = 0;
        if (++_clicks < UnHideClicks)
            return;

        _clicks = 0;
        if (Development::Enabled())
            OnRequest.Raise(false);
        else
            _passwordController->Initialize();
    }

    void OnValidatePassword(bool success)
    {
        _passwordController->Complete();
        if (success)
            OnRequest.Raise(true);
    }

    bool _dontDestroyable = false;
    PasswordView* _passwordView = nullptr;
    UnlockDevelopmentView* _unlockView = nullptr;

    std::optional<PasswordController> _passwordController;
    int _clicks = 0;
    double _lastClickTime = 0;

    FIELDS(Component, _dontDestroyable, Required(_passwordView), Required(_unlockView))
};

REGISTER_TYPE(UnlockDevelopmentView);
REGISTER_TYPE(PasswordView);
REGISTER_TYPE(UnlockDevelopmentConfigurator);

} // namespace app
